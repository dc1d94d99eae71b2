#include "app/cli/private_program_folder.h"

#include "core/base/failure.h"
#include "core/base/system_cause.h"
#include "core/workspace/installed_library.h"
#include "core/workspace/working_tree.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace velumo::cli {
namespace {

const QString kPrefix = u"velumo-cli-"_s;

// A folder of a run that ended without removing it (a hard kill). Besides the tag of today's
// names this takes the six letters and digits QTemporaryDir gave the folders of earlier
// versions.
const QRegularExpression &abandonedPattern()
{
    static const QRegularExpression pattern(u"^%1(?:%2|[A-Za-z0-9]{6})$"_s.arg(kPrefix, kScratchTagPattern));
    return pattern;
}

ClaimedPath claimFolder()
{
    const QString temp = QDir::tempPath();
    removeAbandonedIn(temp, abandonedPattern(), ClaimedPath::Kind::Folder);
    int error = 0;
    std::optional<ClaimedPath> claimed =
        claimNewName(temp, [](const QString &tag) { return kPrefix + tag; }, ClaimedPath::Kind::Folder, &error);
    if (!claimed)
        throw Failure(u"无法在临时文件夹“%1”中创建工作文件夹（%2）。"_s.arg(QDir::toNativeSeparators(temp), systemCauseText(error)),
                      systemErrorText(error));
    // Private to the user, as a temporary folder should be.
    QFile::setPermissions(claimed->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return std::move(*claimed);
}

} // namespace

PrivateProgramFolder::PrivateProgramFolder(const ProgramFolder &installed)
    : m_folder(claimFolder())
    , m_program(m_folder.path(), installed.shippedPath())
{
    // The library is read where it was shipped (beside the executable, or in share/velumo of
    // an installed program): a run only reads it, and copying it took longer than the rest of
    // setting up. The probe movie plays no part without windows.
    m_program.readInPlace(installed_library::parts());
    working_tree::prepare(m_program);
}

PrivateProgramFolder::~PrivateProgramFolder()
{
    working_tree::cleanAtExit(m_program);
    // The folder goes with everything the run made in it, before its claim is let go.
    QDir(m_folder.path()).removeRecursively();
}

} // namespace velumo::cli
