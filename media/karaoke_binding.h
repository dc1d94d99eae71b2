#pragma once

#include <optional>

namespace velumo {

class StringTable;

// Karaoke scripts (the karaoke table) belong to songs (the music table) as lyrics do, through a
// key both hold: a song's script is the one whose song key equals the song's karaoke key, never
// "wu". A song has one script at most, a script one song at most.
//
// A song and a script that hold no key belong together when they stand on the same row. That
// pairs scripts and songs as they are imported, each in order, and it is all a table without
// keys knows; keepKaraokePairs() turns such pairs into keys before any row moves or goes.

// The karaoke row whose script plays over song `song` (0-based), if any: the one rule the album,
// the karaoke window's preview and 查看匹配 go by.
std::optional<int> karaokeRowOfSong(const StringTable &music, const StringTable &karaoke, int song);
// The song that karaoke row `row` plays over, if any: the same rule asked the other way.
std::optional<int> songOfKaraokeRow(const StringTable &music, const StringTable &karaoke, int row);

// Every song and script that belong together by their row get a key of their own.
void keepKaraokePairs(StringTable &music, StringTable &karaoke);

// The script of song `song` goes with it: called before the song's row is deleted. The other
// scripts stay with their songs and are numbered 1..n again.
void deleteKaraokeOfSong(StringTable &music, StringTable &karaoke, int song);
// Every script that has a song goes: called before every song is deleted.
void deleteKaraokeOfAllSongs(StringTable &music, StringTable &karaoke);

// Songs whose script is no longer in the karaoke table hold no key any more: called after
// scripts were deleted.
void freeSongsOfDeletedKaraoke(StringTable &music, const StringTable &karaoke);

} // namespace velumo
