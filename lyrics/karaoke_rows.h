#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace velumo {

class StringTable;

// Appends a karaoke row for the KSC file at `path` with the imported style (white, wipe in
// blue, 黑体 25 bold, simplified characters), numbered after the rows before it.
void appendKaraokeRow(StringTable &karaoke, const QString &path);

// Row `row` of the karaoke table as the karaoke window's list shows it: the name, colours,
// font and size as stored, "使用"/"无" for the three flags, the path, "简体"/"繁体".
QStringList karaokeListRow(const StringTable &karaoke, int row);
void rebuildKaraokeList(const StringTable &karaoke, StringTable &list);

// What "删除歌词" tells instead of deleting: an empty table, or no row selected. Nothing when
// the selection can be deleted.
std::optional<QString> karaokeDeleteRefusal(const StringTable &karaoke, const QList<int> &selectedRows);
// Removes the selected rows (0-based, any order) from the karaoke table and the window's
// list, then numbers both 1..n again.
void deleteKaraokeRows(StringTable &karaoke, StringTable &list, QList<int> selectedRows);

// What "全删歌词" tells instead of deleting: nothing when there is something to delete.
std::optional<QString> karaokeDeleteAllRefusal(const StringTable &karaoke);

inline const QString kKaraokeDeleted = QStringLiteral("卡拉OK歌词已经删除！");
inline const QString kKaraokeAllDeleted = QStringLiteral("导入的卡拉OK歌词已全部删除！");

// "查看匹配": which script goes with which song. Row i of the karaoke table belongs to song i;
// one row per song or per script, whichever are more, each {number, song name, "<--->",
// script name}, the side that runs out left empty.
QList<QStringList> karaokeMatchRows(const StringTable &music, const StringTable &karaoke);

} // namespace velumo
