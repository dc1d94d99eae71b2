#pragma once

#include <QList>
#include <QTreeWidget>

#include <optional>

class QLabel;

namespace velumo {

// The text effect window's list suiListView_Label_2: the captions in table order, several rows
// selectable, and rows reordered by dragging. While a drag is on, a ghost of the dragged rows
// (suiListView_tuodong) follows the pointer; dropping hands the window the selected rows, the
// row the drag began on and the row under the pointer (the row count below the last row).
// Leaving the list cancels the drag.
class EffectListView : public QTreeWidget
{
    Q_OBJECT

public:
    explicit EffectListView(QWidget *parent = nullptr);

    // The list shows these rows (nine shown cells and the colour number); nothing is selected.
    void showRows(const QList<QStringList> &rows);
    void selectRows(const QList<int> &rows);
    QList<int> selectedRows() const;

    QLabel *ghost() const { return m_ghost; }
    // The row under a point of the viewport; the row count below the last row; nothing above
    // the rows.
    std::optional<int> rowAt(QPoint viewportPos) const;

signals:
    void rowsDropped(const QList<int> &selected, int source, int target);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void showGhost(QPoint viewportPos);
    void endDrag();

    QLabel *m_ghost;
    std::optional<int> m_source; // the drag is armed while set
    QPoint m_pressedAt;
    bool m_dragging = false;
    // A plain click on a row of a larger selection selects that row alone, once it is clear
    // that no drag follows.
    bool m_selectOnRelease = false;
};

} // namespace velumo
