#pragma once

#include <QString>

namespace velumo {

class ProgramFolder;
class StringTable;
struct ProjectModel;
struct RenderPlan;

// How many of the album's photos appear in it. A music-length album ends with the music, so
// the templates that would start after its closing template has begun (or after its last
// frame) never play, and their photos are never seen. Looping the pictures does not change
// this: the templates repeat only once all of them have played.
struct PhotoVisibility
{
    int seen = 0;
    int unseen = 0;
};

// From a render plan and the playlist and photo table it was built from: each template
// instance starts when those before it have played (after the opening frame), and its photos
// (photo table column 7 names the instance) are unseen when it would start at or after the
// closing frame or the frame budget.
PhotoVisibility photoVisibility(const RenderPlan &plan, const StringTable &playlist, const StringTable &photos);

// The same for the album the render would make now from the project, with the length chosen
// in the duration window. Leaves the project as it is.
PhotoVisibility photoVisibility(const ProgramFolder &program, const ProjectModel &model);

// The number of frames (25 a second, the opening picture first) of the album the render would
// make now, with the length chosen in the duration window. Leaves the project as it is.
int plannedAlbumFrames(const ProgramFolder &program, const ProjectModel &model);

// "音乐只够显示前 7 张相片，还有 4 张相片不会出现在相册中。"
QString unseenPhotosText(const PhotoVisibility &visibility);

} // namespace velumo
