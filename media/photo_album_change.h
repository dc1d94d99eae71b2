#pragma once

#include <functional>

namespace velumo {

class FileJournal;
class ProgramFolder;
struct Form1State;

// Throws velumo::Failure when `row` is no longer a photo of both the imported table and the
// panel's list (the list changed while the window that chose it was open).
void checkPhotoInAlbum(const Form1State &form1, int row);

// Runs one change of the album's photos (a delete, a replacement, an exchange) as a whole:
// `change` edits the photo tables and values of the main window and makes every file change
// through the journal it is given. When it throws, the tables, values and files are put back
// as they were and the exception goes on to the caller. When some file cannot be put back, a
// velumo::Failure goes on instead, its message naming the folder that keeps the originals.
void changePhotoAlbum(Form1State &form1, const ProgramFolder &program,
                      const std::function<void(FileJournal &)> &change);

} // namespace velumo
