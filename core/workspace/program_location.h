#pragma once

#include "core/workspace/program_folder.h"

#include <QString>

namespace velumo {

// Where a program works, decided by the layout it runs from, never by whether a folder can be
// written (root can write anywhere, and two users of one installation must not share a tree):
// - the template library "smxcwjj" beside the executable (build folder, portable copy): the
//   executable's folder is both the program folder and the shipped folder, as always;
// - otherwise, with the shipped files in "../share/velumo" beside the executable's folder (an
//   install under /usr, ~/.local or any prefix): the program folder is "<userDataHome>/velumo"
//   and the shipped folder is that share folder;
// - otherwise the executable's folder, whose missing library the catalogue reports.
ProgramFolder locateProgram(const QString &executableFolder, const QString &userDataHome);

// locateProgram() for the running executable and the user's data folder ($XDG_DATA_HOME, by
// default ~/.local/share).
ProgramFolder locateRunningProgram();

} // namespace velumo
