#pragma once

#include "assign/fit_geometry.h"

#include <QString>

#include <optional>
#include <vector>

namespace velumo {

class ProgramFolder;
struct Form1State;
struct ProjectModel;

// Where the photo that fills a deleted photo's slot comes from.
enum class ReplacementSource { DrawnFromAlbum, PickedFromAlbum, NewFile };

// The token of Form11's Edit_buchong_xuanxiang for a source, and back (nothing for others).
QString replacementSourceToken(ReplacementSource source);
std::optional<ReplacementSource> replacementSourceFromToken(const QString &token);

struct PhotoReplacement
{
    int row = -1;       // the photo that goes (0-based)
    ReplacementSource source = ReplacementSource::NewFile;
    QString photoPath;  // the photo that fills its slot
};

// The replacement as the delete windows left it: Form10's Edit_delete_ID, Form11's
// Edit_buchong_xuanxiang and the import window's Edit_zhaopian_dizhi. Throws velumo::Failure
// when they do not name a replacement.
PhotoReplacement pendingReplacement(const ProjectModel &model);

// The album photos that may fill the slot of photo `row`, as rows of the photo list in table
// order: those of its orientation. The photo itself is not among them, since it is the one
// going (its slot would keep the picture of a photo that has left the album).
std::vector<int> replacementCandidates(const Form1State &form1, int row);

// Why `file` cannot fill the slot of photo `row`, or nothing when it can: a photo of the other
// orientation is refused with "添加的新相片不是横照片,请重新添加！" (or 竖照片, the kind the slot
// needs), an unreadable file with its reason.
QString newPhotoProblem(const Form1State &form1, int row, const QString &file);

// The replacement run: the replacement photo is fitted into the slot of photo `row` (the crop
// options as for every photo), and the row leaves both photo tables. A new file joins the album
// as its last photo, in that instance and slot, with a thumbnail of its own; an album photo
// keeps its own row and now shows in both slots. Instances, thumbnails and rows are then
// renumbered, so the panel's thumbnails stay in step with the table. Throws velumo::Failure
// when the photo cannot be read or a file step fails; nothing has changed then.
void replacePhoto(Form1State &form1, const ProgramFolder &program, CropModes modes, const PhotoReplacement &replacement);

} // namespace velumo
