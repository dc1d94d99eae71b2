#pragma once

namespace velumo {

class ProgramFolder;
struct Form1State;

// Whether photo `row` (0-based) shares its template instance with another photo of the album:
// deleting it would leave an empty slot, so it can only be replaced.
bool sharesTemplateInstance(const Form1State &form1, int row);

// Deletes photo `row`, alone in its template instance: the instance folder and the photo's
// thumbnail go, later instances and thumbnails move up by one, both photo tables are
// renumbered, and the panel's selection is cleared. Throws velumo::Failure when the row is not
// in the album, when the photo shares its instance, or when a file step fails; the tables and
// the working tree are then as they were.
void deletePhoto(Form1State &form1, const ProgramFolder &program, int row);

// Deletes every photo: the photo tables and assignment tables are emptied, the template counter
// goes to "0", and the thumbnail folder and the instance folder (with the closing template) are
// left empty, so the next import starts at instance 1. Throws velumo::Failure when a folder
// cannot be emptied or made again; nothing is lost then.
void deleteAllPhotos(Form1State &form1, const ProgramFolder &program);

} // namespace velumo
