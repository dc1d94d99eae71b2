#pragma once

namespace velumo {

class KaraokeWindow;

// The command "卡拉OK设置": the karaoke window Form46, shown modally, centred.
void openKaraokeWindow(KaraokeWindow &window);

} // namespace velumo
