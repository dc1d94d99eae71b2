#include "ui/colour_box.h"

#include "core/drawing/colour_number.h"
#include "core/tables/standard_colours.h"

#include <QPainter>
#include <QPixmap>

namespace velumo::ui {
namespace {

QIcon swatch(int number)
{
    QPixmap picture(18, 12);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(QColor(176, 136, 72));
    painter.setBrush(colourFromNumber(number));
    painter.drawRect(0, 0, picture.width() - 1, picture.height() - 1);
    return QIcon(picture);
}

} // namespace

ColourBox::ColourBox(QWidget *parent)
    : SkinnedComboBox(parent)
{
    setIconSize(QSize(18, 12));
    for (const StandardColour &colour : standardColours())
        addItem(swatch(colour.number), colour.name, colour.number);
}

bool ColourBox::selectName(const QString &name)
{
    const int index = findText(name, Qt::MatchExactly);
    if (index < 0)
        return false;
    setCurrentIndex(index);
    return true;
}

QString ColourBox::selectedName() const
{
    return currentText();
}

int ColourBox::selectedNumber() const
{
    return currentData().toInt();
}

QColor ColourBox::selectedColour() const
{
    return colourFromNumber(selectedNumber());
}

} // namespace velumo::ui
