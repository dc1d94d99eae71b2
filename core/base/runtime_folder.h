#pragma once

#include <QString>

namespace velumo {

// The user's runtime folder: the session's (XDG_RUNTIME_DIR), or without a session (a root
// shell, ssh without a login) a folder of the user's own in the temporary folder, made with
// access for the user alone, the one Qt would fall back to.
QString runtimeFolder();

// Before the application object exists: gives the process the runtime folder when the session
// gave none, so Qt finds one instead of warning on the terminal that it had to choose.
void provideRuntimeFolder();

} // namespace velumo
