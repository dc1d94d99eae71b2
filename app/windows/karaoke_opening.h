#pragma once

namespace velumo {

class ImportProgressDialog;
class KaraokeWindow;
struct ProjectModel;

// The command "卡拉OK设置": on the first opening in a run, Form47 makes the karaoke work grids
// of the karaoke window and of the renderer with its progress (0 … 400); then the karaoke
// window Form46 is shown modally, centred.
void openKaraokeWindow(ProjectModel &model, ImportProgressDialog &initialisation, KaraokeWindow &window);

} // namespace velumo
