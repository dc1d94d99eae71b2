#include "app/cli/private_program_folder.h"

#include "core/base/failure.h"
#include "core/workspace/installed_library.h"
#include "core/workspace/working_tree.h"

#include <QDir>

using namespace Qt::Literals::StringLiterals;

namespace velumo::cli {
namespace {

QString checkedPath(const QTemporaryDir &folder)
{
    if (!folder.isValid())
        throw Failure(u"无法创建工作文件夹：%1"_s.arg(folder.errorString()));
    return folder.path();
}

} // namespace

PrivateProgramFolder::PrivateProgramFolder(const ProgramFolder &installed)
    : m_folder(QDir::tempPath() + u"/velumo-cli-XXXXXX"_s)
    , m_program(checkedPath(m_folder), installed.shippedPath())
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
    // QTemporaryDir removes the rest: the folders the run made.
}

} // namespace velumo::cli
