#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace velumo {

class StringTable;

// The editor's visible list (suiListView_Label_2): nine shown columns and the colour number
// as a tenth, unshown one. Row i of the list is row i of the working table.
QStringList effectListHeaders();
QList<QStringList> effectListRows(const StringTable &table);

// Removes the given rows of the working table, from the last upwards; rows outside the table
// are ignored. Gives the message when no row is given, and then removes nothing.
std::optional<QString> deleteEffects(StringTable &table, QList<int> rows);

// The table's rows, as indices of the old order, after the `selected` rows were dragged from
// row `source` (where the drag began) and dropped on row `target`; a target at or past the
// row count is the space below the last row. The dragged rows keep their order and land:
// - below the last row: at the end;
// - on the row they came from: nowhere else (nothing changes);
// - on another row: where that row was, counted before the dragged rows were taken out, so a
//   drag downwards lands just above the target's old place minus the dragged rows, a drag
//   upwards just above the target.
// Nothing moves when every row, or none, is selected.
QList<int> draggedOrder(int rowCount, QList<int> selected, int source, int target);

// Puts the table's rows in that order. Whether any row moved.
bool dragEffects(StringTable &table, const QList<int> &selected, int source, int target);

// Replaces `to` by a copy of every row of `from` (the project's caption table on close).
void copyEffectTable(const StringTable &from, StringTable &to);

} // namespace velumo
