#pragma once

#include <QStringList>

namespace velumo::cli {

// The karaoke lines of a KSC script exactly as the karaoke window and the renderer read them:
// one line per karaoke.add line, its cells separated by tabs: start, end, text as written,
// appear time, hide time, wipe start, A or B, processed text, and then the units as
// text:frames separated by spaces. Throws velumo::Failure when the script cannot be read or
// is refused.
QStringList kscListing(const QString &path);

} // namespace velumo::cli
