#pragma once

#include <QString>

namespace velumo {

// Why the system refused a file, in the user's words: the common causes named in Chinese,
// anything rarer by its number. The system's own English text ("Read-only file system") is
// for the conversion log, never for a message.
QString systemCauseText(int error);

// The system's own text for `error`, for the log.
QString systemErrorText(int error);

} // namespace velumo
