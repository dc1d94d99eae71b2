#pragma once

#include "core/base/claimed_path.h"
#include "core/workspace/program_folder.h"

namespace velumo::cli {

// The program folder one run of velumo-cli works in. The program's working tree (beside the
// executable, or in the user's folder of an installed program) is cleared whenever the program
// starts, so a command-line run never works there: it may run while the program runs, and
// several runs may go side by side. Each run gets a fresh folder of its own in the system's
// temporary folder and reads the shipped template library in place (ProgramFolder::readInPlace):
// none of the working tree's clean-ups name the library's files or folders, and nothing is
// ever written to them. The folder and everything made in it are removed when the run ends;
// the folder of a run that was killed is removed by the next run, once no run holds it.
class PrivateProgramFolder
{
public:
    // Throws velumo::Failure when the folder cannot be made.
    explicit PrivateProgramFolder(const ProgramFolder &installed);
    ~PrivateProgramFolder();
    PrivateProgramFolder(const PrivateProgramFolder &) = delete;
    PrivateProgramFolder &operator=(const PrivateProgramFolder &) = delete;

    const ProgramFolder &program() const { return m_program; }

private:
    ClaimedPath m_folder;
    ProgramFolder m_program;
};

} // namespace velumo::cli
