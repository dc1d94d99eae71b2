#pragma once

#include <QString>

#include <optional>

namespace velumo {

// How far the two disc tools have come, read from the status lines they print (both rewrite
// one line with carriage returns, so a chunk of output may hold several).

// The authoring tool reads the title (0 … 50 %) and then fixes every navigation pack (50 … 100 %):
// "STAT: VOBU 16 at 3MB, 1 PGCs", "STAT: fixing VOBU at 2MB (33/34, 94%)". `titleBytes` is the
// size of the title it reads. The last status in `text`; nothing when it holds none.
std::optional<int> authoringProgress(const QString &text, qint64 titleBytes);

// The image tool: " 45.12% done, estimate finish …". The last percentage in `text`.
std::optional<int> imageProgress(const QString &text);

} // namespace velumo
