#include "core/base/working_file.h"

#include "core/base/failure.h"

#include <QDir>
#include <QTemporaryFile>

#include <filesystem>
#include <system_error>

using namespace Qt::Literals::StringLiterals;

namespace velumo {
namespace {

std::filesystem::path nativePath(const QString &path)
{
    return std::filesystem::path(path.toStdU16String());
}

} // namespace

void writeWorkingFile(const QString &path, const QByteArray &bytes)
{
    // Beside the file, so the rename stays within one file system and replaces it at once.
    QTemporaryFile file(path + u".XXXXXX"_s);
    bool written = file.open() && file.write(bytes) == bytes.size() && file.flush();
    file.close();
    if (written) {
        // Qt's own rename will not replace a file; the system's does, in one step.
        std::error_code error;
        std::filesystem::rename(nativePath(file.fileName()), nativePath(path), error);
        written = !error;
    }
    if (!written)
        throw Failure(u"无法写入文件：%1"_s.arg(QDir::toNativeSeparators(path)));
    file.setAutoRemove(false); // it is the working file now
}

} // namespace velumo
