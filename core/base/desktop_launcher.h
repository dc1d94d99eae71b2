#pragma once

#include <QString>
#include <QUrl>

namespace velumo {

// Opens a folder or a page in the user's own program for it, through the desktop's launcher
// (xdg-open, from xdg-utils). Returns false when nothing could open it: the launcher is
// missing, or it reports that no program could. A launcher still busy after a short wait
// (one that stays with the program it started) counts as opened and is left running.
bool openOnDesktop(const QUrl &url);

// The message for a folder or page that nothing could open, naming it.
QString cannotOpenMessage(const QUrl &url);

} // namespace velumo
