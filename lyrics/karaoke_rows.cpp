#include "lyrics/karaoke_rows.h"

#include "core/project/media_columns.h"
#include "core/tables/string_table.h"
#include "lyrics/karaoke_style.h"
#include "media/karaoke_binding.h"

#include <QFileInfo>

#include <algorithm>
#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace velumo {

namespace {

QString listFlag(const QString &cell)
{
    return cell == u"T"_s ? u"使用"_s : u"无"_s;
}

void renumber(StringTable &table)
{
    for (int r = 0; r < table.rowCount(); ++r)
        table.setCaption(r, QString::number(r + 1));
}

} // namespace

void appendKaraokeRow(StringTable &karaoke, const QString &path)
{
    const QString fileName = QFileInfo(path).fileName();
    const KaraokeStyle style = importedKaraokeStyle();
    const auto flag = [](bool on) { return on ? u"T"_s : u"F"_s; };
    karaoke.appendRow({QString::number(karaoke.rowCount() + 1),
                       // The name drops the last four characters: the ".ksc" the dialog allows.
                       fileName.left(std::max<qsizetype>(0, fileName.size() - 4)), style.colourName,
                       style.wipeColourName, style.font, QString::number(style.size), flag(style.bold),
                       flag(style.italic), flag(style.underline), path, QString::number(style.colourNumber),
                       QString::number(style.wipeColourNumber), u"jianti"_s, noneToken()});
}

QStringList karaokeListRow(const StringTable &karaoke, int row)
{
    return {karaoke.caption(row),
            karaoke.cell(row, ksc_col::Name),
            karaoke.cell(row, ksc_col::Colour),
            karaoke.cell(row, ksc_col::WipeColour),
            karaoke.cell(row, ksc_col::Font),
            karaoke.cell(row, ksc_col::Size),
            listFlag(karaoke.cell(row, ksc_col::Bold)),
            listFlag(karaoke.cell(row, ksc_col::Italic)),
            listFlag(karaoke.cell(row, ksc_col::Underline)),
            karaoke.cell(row, ksc_col::Path),
            karaoke.cell(row, ksc_col::Script) == u"fanti"_s ? u"繁体"_s : u"简体"_s};
}

void rebuildKaraokeList(const StringTable &karaoke, StringTable &list)
{
    list.clear();
    for (int r = 0; r < karaoke.rowCount(); ++r)
        list.appendRow(karaokeListRow(karaoke, r));
}

std::optional<QString> karaokeDeleteRefusal(const StringTable &karaoke, const QList<int> &selectedRows)
{
    if (karaoke.rowCount() == 0)
        return u"没有导入卡拉OK歌词文件！"_s;
    const bool anySelected = std::any_of(selectedRows.begin(), selectedRows.end(),
                                         [&](int row) { return row >= 0 && row < karaoke.rowCount(); });
    if (!anySelected)
        return u"没有选中卡拉OK歌词文件！"_s;
    return std::nullopt;
}

void deleteKaraokeRows(StringTable &music, StringTable &karaoke, StringTable &list, QList<int> selectedRows)
{
    // The scripts below move up: each keeps its song by key, not by the row it leaves.
    keepKaraokePairs(music, karaoke);
    // From the last row down, so the rows still to delete keep their indexes.
    std::sort(selectedRows.begin(), selectedRows.end(), std::greater<>());
    selectedRows.erase(std::unique(selectedRows.begin(), selectedRows.end()), selectedRows.end());
    for (int row : selectedRows) {
        if (row < 0 || row >= karaoke.rowCount())
            continue;
        karaoke.deleteRow(row);
        if (row < list.rowCount())
            list.deleteRow(row);
    }
    renumber(karaoke);
    renumber(list);
    freeSongsOfDeletedKaraoke(music, karaoke);
}

void deleteAllKaraokeRows(StringTable &music, StringTable &karaoke, StringTable &list)
{
    karaoke.clear();
    list.clear();
    freeSongsOfDeletedKaraoke(music, karaoke);
}

std::optional<QString> karaokeDeleteAllRefusal(const StringTable &karaoke)
{
    if (karaoke.rowCount() == 0)
        return u"没有导入卡拉OK歌词文件！"_s;
    return std::nullopt;
}

QList<QStringList> karaokeMatchRows(const StringTable &music, const StringTable &karaoke)
{
    QList<QStringList> rows;
    const auto add = [&](const QString &song, const QString &script) {
        rows.append({QString::number(rows.size() + 1), song, u"<--->"_s, script});
    };
    for (int song = 0; song < music.rowCount(); ++song) {
        const std::optional<int> script = karaokeRowOfSong(music, karaoke, song);
        add(music.cell(song, music_col::Name), script ? karaoke.cell(*script, ksc_col::Name) : QString());
    }
    for (int script = 0; script < karaoke.rowCount(); ++script) {
        if (!songOfKaraokeRow(music, karaoke, script))
            add(QString(), karaoke.cell(script, ksc_col::Name));
    }
    return rows;
}

} // namespace velumo
