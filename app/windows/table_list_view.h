#pragma once

#include <QStringList>

class QTreeWidget;
class QWidget;

namespace velumo {

class StringTable;

// A list view of table rows in the look of the skinned windows: dark, light 宋体 text, the
// headers' captions as given.
QTreeWidget *tableListView(QWidget *parent, const QString &objectName, const QStringList &headers);

// The list shows `rows`, each a caption and its cells; the selection is cleared.
void showRows(QTreeWidget *list, const QList<QStringList> &rows);
void showRows(QTreeWidget *list, const StringTable &table);

// The 0-based rows selected in the list, in list order.
QList<int> selectedRows(const QTreeWidget *list);

} // namespace velumo
