#pragma once

#include "app/panels/media_kind.h"

#include <vector>

namespace velumo {

class StringTable;

// Moves a dropped item: exchanges item `dragged` with every partner in turn (rows of the item
// table and of the list table, captions and all cells), then brings the files in line with
// the new order:
// - music and lyrics: the two name cards of every exchange trade places; a song's karaoke
//   script stays its own (see keepKaraokePairs);
// - photos: the template instance folders and their movies are renumbered 1..M in photo
//   order, and the thumbnails follow their photos (see renumberPhotoFiles); when a rename
//   fails, the rows and files are put back and Failure is thrown.
// Captions of both tables are renumbered 1..N. Missing files are skipped. Throws Failure,
// before anything changes, when a row is outside either table.
void dropItem(Form1State &form1, const ProgramFolder &program, MediaKind kind, int dragged,
              const std::vector<int> &partners);

// Rewrites the captions of `table` as 1, 2, 3...
void renumberCaptions(StringTable &table);

// Renames `from` to `to` (files or folders). Nothing happens when `from` is missing or `to`
// is taken, so a rename never overwrites anything. Returns whether it renamed.
bool renameIfPresent(const QString &from, const QString &to);

} // namespace velumo
