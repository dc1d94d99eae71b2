#include "app/windows/effect_list_view.h"

#include "effects/effect_list.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

using namespace Qt::Literals::StringLiterals;

namespace velumo {

namespace {

constexpr int kListRowHeight = 17;
constexpr int kShownColumns = 9;
const QColor kAmber(253, 209, 2);

} // namespace

EffectListView::EffectListView(QWidget *parent)
    : QTreeWidget(parent)
{
    setObjectName(u"suiListView_Label_2"_s);
    setHeaderLabels(effectListHeaders());
    setColumnHidden(kShownColumns, true);
    setRootIsDecorated(false);
    setAllColumnsShowFocus(true);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    header()->setSectionsMovable(false);
    // The nine columns fit the 673-pixel list side by side, the last one taking the rest.
    header()->setStretchLastSection(true);
    const int widths[] = {100, 62, 136, 72, 62, 58, 58, 58};
    for (int column = 0; column < int(std::size(widths)); ++column)
        header()->resizeSection(column, widths[column]);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setStyleSheet(u"QTreeWidget { background: rgb(29, 24, 18); color: rgb(253, 209, 2);"
                  " border: 1px solid rgb(176, 136, 72); font-family: \"宋体\"; font-size: 12px; }"
                  "QTreeWidget::item { height: 17px; }"
                  "QTreeWidget::item:selected { background: rgb(136, 0, 68); color: white; }"
                  "QHeaderView::section { background: rgb(72, 55, 37); color: white; height: 20px;"
                  " border: 0; border-right: 1px solid rgb(29, 24, 18); padding: 0 3px;"
                  " font-family: \"宋体\"; font-size: 12px; }"_s);

    m_ghost = new QLabel(viewport());
    m_ghost->setObjectName(u"suiListView_tuodong"_s);
    m_ghost->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_ghost->hide();
}

void EffectListView::showRows(const QList<QStringList> &rows)
{
    clear();
    QList<QTreeWidgetItem *> items;
    for (const QStringList &row : rows)
        items.append(new QTreeWidgetItem(row));
    addTopLevelItems(items);
}

void EffectListView::selectRows(const QList<int> &rows)
{
    clearSelection();
    for (int row : rows) {
        if (QTreeWidgetItem *item = topLevelItem(row))
            item->setSelected(true);
    }
    if (!rows.isEmpty())
        scrollToItem(topLevelItem(rows.first()));
}

QList<int> EffectListView::selectedRows() const
{
    QList<int> rows;
    for (int r = 0; r < topLevelItemCount(); ++r) {
        if (topLevelItem(r)->isSelected())
            rows.append(r);
    }
    return rows;
}

std::optional<int> EffectListView::rowAt(QPoint viewportPos) const
{
    if (viewportPos.y() < 0)
        return std::nullopt;
    const QModelIndex index = indexAt(QPoint(0, viewportPos.y()));
    return index.isValid() ? index.row() : topLevelItemCount();
}

void EffectListView::mousePressEvent(QMouseEvent *event)
{
    m_source.reset();
    m_dragging = false;
    m_selectOnRelease = false;
    if (event->button() != Qt::LeftButton) {
        QTreeWidget::mousePressEvent(event);
        return;
    }
    const QPoint pos = event->position().toPoint();
    QTreeWidgetItem *item = itemAt(QPoint(0, pos.y()));
    if (item != nullptr && item->isSelected() && event->modifiers() == Qt::NoModifier) {
        // Keeps the selection: the press may begin a drag of all selected rows.
        m_selectOnRelease = true;
        setCurrentItem(item, 0, QItemSelectionModel::NoUpdate);
    } else {
        QTreeWidget::mousePressEvent(event);
    }
    if (item != nullptr && item->isSelected()) {
        m_source = indexOfTopLevelItem(item);
        m_pressedAt = pos;
    }
}

void EffectListView::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_source || !(event->buttons() & Qt::LeftButton)) {
        QTreeWidget::mouseMoveEvent(event);
        return;
    }
    const QPoint pos = event->position().toPoint();
    if (!m_dragging && (pos - m_pressedAt).manhattanLength() < QApplication::startDragDistance())
        return;
    if (!viewport()->rect().contains(pos)) {
        // Out of the list: the drag is off until the next press.
        endDrag();
        m_source.reset();
        return;
    }
    m_dragging = true;
    m_selectOnRelease = false;
    showGhost(pos);
}

void EffectListView::mouseReleaseEvent(QMouseEvent *event)
{
    const bool dropping = m_dragging && m_ghost->isVisible() && event->button() == Qt::LeftButton;
    const std::optional<int> source = m_source;
    const std::optional<int> target = rowAt(event->position().toPoint());
    const QList<int> selected = selectedRows();
    const bool selectAlone = m_selectOnRelease;
    endDrag();
    m_source.reset();
    if (selectAlone && source) {
        // The press was ours alone, so the view has nothing to finish.
        selectRows({*source});
        return;
    }
    QTreeWidget::mouseReleaseEvent(event);
    if (dropping && source && target)
        emit rowsDropped(selected, *source, *target);
}

void EffectListView::showGhost(QPoint viewportPos)
{
    // The dragged rows in the list's own look, a little narrower than the list and just below
    // the pointer.
    const QList<int> rows = selectedRows();
    const int width = std::max(viewport()->width() - 30, 40);
    QPixmap picture(width, kListRowHeight * int(rows.size()));
    picture.fill(QColor(72, 55, 37, 220));
    QPainter painter(&picture);
    painter.setFont(font());
    painter.setPen(kAmber);
    for (int i = 0; i < rows.size(); ++i) {
        const QTreeWidgetItem *item = topLevelItem(rows[i]);
        for (int column = 0; column < kShownColumns; ++column) {
            const QRect cell(header()->sectionViewportPosition(column) + 3, i * kListRowHeight,
                             header()->sectionSize(column) - 6, kListRowHeight);
            painter.drawText(cell, Qt::AlignLeft | Qt::AlignVCenter, item->text(column));
        }
    }
    painter.setPen(QColor(222, 176, 98));
    painter.drawRect(picture.rect().adjusted(0, 0, -1, -1));
    painter.end();
    m_ghost->setPixmap(picture);
    m_ghost->resize(picture.size());
    m_ghost->move(10, viewportPos.y() + 2);
    m_ghost->show();
    m_ghost->raise();
}

void EffectListView::endDrag()
{
    m_dragging = false;
    m_selectOnRelease = false;
    m_ghost->hide();
}

} // namespace velumo
