/*
 * Decides which karaoke row belongs to which song and keeps that pairing stable as rows are
 * deleted. karaokeRowOfSong is the single rule, and songOfKaraokeRow inverts it by trying every
 * song. The delete functions call keepKaraokePairs first, so row-based pairs become keys before
 * any row shifts.
 */
#include "media/karaoke_binding.h"

#include "core/project/media_columns.h"
#include "core/tables/string_table.h"
#include "media/binding_key.h"

namespace velumo {
namespace {

// An empty cell is no key either: a table from before the keys has nothing there.
bool holdsNoKey(const StringTable &table, int row, int keyColumn)
{
    const QString &key = table.cell(row, keyColumn);
    return key == noneToken() || key.isEmpty();
}

std::optional<int> rowHolding(const StringTable &table, int keyColumn, const QString &key)
{
    for (int row = 0; row < table.rowCount(); ++row) {
        if (table.cell(row, keyColumn) == key)
            return row;
    }
    return std::nullopt;
}

void renumber(StringTable &karaoke)
{
    for (int row = 0; row < karaoke.rowCount(); ++row)
        karaoke.setCaption(row, QString::number(row + 1));
}

} // namespace

std::optional<int> karaokeRowOfSong(const StringTable &music, const StringTable &karaoke, int song)
{
    if (song < 0 || song >= music.rowCount())
        return std::nullopt;
    // A song that holds a key is matched by its key alone and never falls back to its row, even
    // when no script holds that key.
    if (!holdsNoKey(music, song, music_col::KaraokeKey))
        return rowHolding(karaoke, ksc_col::SongKey, music.cell(song, music_col::KaraokeKey));
    // A keyless song pairs by row only with a keyless script, so a keyed script on the same row is
    // not taken.
    if (song < karaoke.rowCount() && holdsNoKey(karaoke, song, ksc_col::SongKey))
        return song;
    return std::nullopt;
}

std::optional<int> songOfKaraokeRow(const StringTable &music, const StringTable &karaoke, int row)
{
    // This asks karaokeRowOfSong for each song in turn, so one call scans the whole karaoke table
    // once per song.
    for (int song = 0; song < music.rowCount(); ++song) {
        if (karaokeRowOfSong(music, karaoke, song) == row)
            return song;
    }
    return std::nullopt;
}

void keepKaraokePairs(StringTable &music, StringTable &karaoke)
{
    for (int row = 0; row < music.rowCount() && row < karaoke.rowCount(); ++row) {
        if (holdsNoKey(music, row, music_col::KaraokeKey) && holdsNoKey(karaoke, row, ksc_col::SongKey)) {
            const QString key = makeBindingKey(row + 1);
            music.setCell(row, music_col::KaraokeKey, key);
            karaoke.setCell(row, ksc_col::SongKey, key);
        }
    }
}

void deleteKaraokeOfSong(StringTable &music, StringTable &karaoke, int song)
{
    // The rows below are about to move up: pairs by row would fall apart.
    keepKaraokePairs(music, karaoke);
    const std::optional<int> row = karaokeRowOfSong(music, karaoke, song);
    if (!row)
        return;
    karaoke.deleteRow(*row);
    renumber(karaoke);
}

void deleteKaraokeOfAllSongs(StringTable &music, StringTable &karaoke)
{
    // Keys first: deleting row by row must not pair a script without a song with a song it
    // meets on the way.
    keepKaraokePairs(music, karaoke);
    // Deleting from the bottom up leaves the rows still to be visited at their own indices.
    for (int row = karaoke.rowCount() - 1; row >= 0; --row) {
        if (songOfKaraokeRow(music, karaoke, row))
            karaoke.deleteRow(row);
    }
    renumber(karaoke);
}

void freeSongsOfDeletedKaraoke(StringTable &music, const StringTable &karaoke)
{
    for (int song = 0; song < music.rowCount(); ++song) {
        // A song whose karaoke key is no longer found gets noneToken, which holdsNoKey treats as
        // no key.
        if (!holdsNoKey(music, song, music_col::KaraokeKey)
            && !rowHolding(karaoke, ksc_col::SongKey, music.cell(song, music_col::KaraokeKey)))
            music.setCell(song, music_col::KaraokeKey, noneToken());
    }
}

} // namespace velumo
