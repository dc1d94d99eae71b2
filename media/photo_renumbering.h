#pragma once

namespace velumo {

class FileJournal;
class ProgramFolder;
struct Form1State;

// Brings the photo files in line with the order of the imported photo table after rows were
// deleted, added or exchanged:
// - the template instance folders and their movies are renumbered 1..M by the first photo of
//   each instance in table order (the slot photos inside keep their names); photo column 7
//   follows, column 20 becomes "jiancai_yes" on every row and the template counter M;
// - every thumbnail, made under the number its row's caption still holds, takes its row's
//   number (a row without a caption has no thumbnail yet);
// - the captions of the imported photo table and of the photo list become 1..N.
// With no photo left, the drag scratch, batch, candidate and fallback tables are emptied.
// Every rename goes through `journal`; missing files are skipped. Throws velumo::Failure when
// a rename fails, leaving the undoing to the journal's owner.
void renumberPhotoFiles(Form1State &form1, const ProgramFolder &program, FileJournal &journal);

} // namespace velumo
