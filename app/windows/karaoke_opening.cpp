#include "app/windows/karaoke_opening.h"

#include "app/windows/karaoke_window.h"

namespace velumo {

void openKaraokeWindow(KaraokeWindow &window)
{
    window.prepareOpening();
    window.centreOnScreen();
    window.exec();
}

} // namespace velumo
