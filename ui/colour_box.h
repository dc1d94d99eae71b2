#pragma once

#include "ui/skinned_combo_box.h"

#include <QColor>

namespace velumo::ui {

// The colour choice of the style windows: the standard colour list, each name with a swatch
// of its colour. The item's data is the colour number the tables store.
class ColourBox : public SkinnedComboBox
{
    Q_OBJECT

public:
    explicit ColourBox(QWidget *parent = nullptr);

    // Selects the colour of that name; a name not in the list leaves the selection as it is
    // and gives false.
    bool selectName(const QString &name);
    QString selectedName() const;
    int selectedNumber() const;
    QColor selectedColour() const;
};

} // namespace velumo::ui
