#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace velumo {

class StringTable;

// Appends a karaoke row for the KSC file at `path` with the imported style (white, wipe in
// blue, 黑体 25 bold, simplified characters), numbered after the rows before it. It holds no
// key: it goes with the song of its row when that song has no script (see karaoke_binding.h).
void appendKaraokeRow(StringTable &karaoke, const QString &path);

// Row `row` of the karaoke table as the karaoke window's list shows it: the name, colours,
// font and size as stored, "使用"/"无" for the three flags, the path, "简体"/"繁体".
QStringList karaokeListRow(const StringTable &karaoke, int row);
void rebuildKaraokeList(const StringTable &karaoke, StringTable &list);

// What "删除歌词" tells instead of deleting: an empty table, or no row selected. Nothing when
// the selection can be deleted.
std::optional<QString> karaokeDeleteRefusal(const StringTable &karaoke, const QList<int> &selectedRows);
// Removes the selected rows (0-based, any order) from the karaoke table and the window's
// list, then numbers both 1..n again. The other scripts stay with their songs; the songs of the
// deleted ones have no script.
void deleteKaraokeRows(StringTable &music, StringTable &karaoke, StringTable &list, QList<int> selectedRows);
// "全删歌词": no song has a script any more.
void deleteAllKaraokeRows(StringTable &music, StringTable &karaoke, StringTable &list);

// What "全删歌词" tells instead of deleting: nothing when there is something to delete.
std::optional<QString> karaokeDeleteAllRefusal(const StringTable &karaoke);

inline const QString kKaraokeDeleted = QStringLiteral("卡拉OK歌词已经删除！");
inline const QString kKaraokeAllDeleted = QStringLiteral("导入的卡拉OK歌词已全部删除！");

// "查看匹配": which script goes with which song (see karaokeRowOfSong). Each song in its order
// with its script, then each script without a song, as {number, song name, "<--->", script
// name}, the missing side left empty.
QList<QStringList> karaokeMatchRows(const StringTable &music, const StringTable &karaoke);

} // namespace velumo
