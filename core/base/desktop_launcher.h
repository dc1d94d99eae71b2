#pragma once

#include <QString>
#include <QUrl>

namespace velumo {

enum class DesktopOpening
{
    Opened,
    NoLauncher,    // xdg-open is not installed
    NothingOpensIt // the launcher ran but no program took the request
};

// Opens a folder or a page in the user's own program for it, through the desktop's launcher
// (xdg-open, from xdg-utils). A launcher still busy after a short wait (one that stays with
// the program it started) counts as opened and is left running.
DesktopOpening openOnDesktop(const QUrl &url);

// The message for a folder or page that could not be opened, naming it and what is missing.
QString cannotOpenMessage(const QUrl &url, DesktopOpening why);

} // namespace velumo
