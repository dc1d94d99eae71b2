/*
 * Helpers for a flat, styled QTreeWidget used as a table. They fill it from string lists or a
 * StringTable and read the selection back as row numbers. Row numbers match item positions because
 * showRows adds only top-level items, in row order.
 */
#include "app/windows/table_list_view.h"

#include "core/tables/string_table.h"

#include <QHeaderView>
#include <QTreeWidget>

using namespace Qt::Literals::StringLiterals;

namespace velumo {

QTreeWidget *tableListView(QWidget *parent, const QString &objectName, const QStringList &headers)
{
    auto *list = new QTreeWidget(parent);
    list->setObjectName(objectName);
    list->setHeaderLabels(headers);
    // No tree lines or expanders: every row is a top-level item.
    list->setRootIsDecorated(false);
    list->setAllColumnsShowFocus(true);
    // Columns size to their contents and the last one takes the remaining width.
    list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    list->header()->setStretchLastSection(true);
    list->setStyleSheet(u"QTreeWidget { background: rgb(24, 19, 14); color: rgb(242, 232, 212);"
                        " border: 1px solid rgb(176, 136, 72); font-family: \"宋体\"; font-size: 12px; }"
                        "QTreeWidget::item:selected { background: rgb(136, 0, 68); color: white; }"
                        "QHeaderView::section { background: rgb(72, 55, 37); color: white;"
                        " border: 0; padding: 3px; font-family: \"宋体\"; font-size: 12px; }"_s);
    return list;
}

void showRows(QTreeWidget *list, const QList<QStringList> &rows)
{
    // Clearing deletes the old items, and with them the selection.
    list->clear();
    QList<QTreeWidgetItem *> items;
    items.reserve(rows.size());
    for (const QStringList &row : rows)
        items.append(new QTreeWidgetItem(row));
    list->addTopLevelItems(items);
}

void showRows(QTreeWidget *list, const StringTable &table)
{
    QList<QStringList> rows;
    // Each table row is copied in order, so list row r shows table row r.
    for (int r = 0; r < table.rowCount(); ++r)
        rows.append(table.row(r));
    showRows(list, rows);
}

QList<int> selectedRows(const QTreeWidget *list)
{
    QList<int> rows;
    // Scans every top-level item, so the result ascends; no selection gives an empty list.
    for (int r = 0; r < list->topLevelItemCount(); ++r) {
        if (list->topLevelItem(r)->isSelected())
            rows.append(r);
    }
    return rows;
}

} // namespace velumo
