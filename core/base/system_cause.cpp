/*
 * Turns errno values into short Chinese causes for messages, and into the C library's own text for
 * the log.
 */
#include "core/base/system_cause.h"

#include <cerrno>
#include <cstring>

using namespace Qt::Literals::StringLiterals;

namespace velumo {

QString systemCauseText(int error)
{
    switch (error) {
    case EROFS:
        return u"磁盘是只读的"_s;
    case ENOSPC:
    // A full disk, an exceeded quota and a file over the size limit all read as lack of disk
    // space.
    case EDQUOT:
    case EFBIG:
        return u"磁盘空间不足"_s;
    case EACCES:
    case EPERM:
        return u"没有权限"_s;
    case ENOENT:
    case ENOTDIR:
        return u"文件或文件夹不存在"_s;
    case EISDIR:
        return u"这是一个文件夹"_s;
    case ENAMETOOLONG:
        return u"文件名太长"_s;
    case EMFILE:
    case ENFILE:
        return u"打开的文件太多"_s;
    case EIO:
        return u"磁盘读写出错"_s;
    case EEXIST:
        return u"同名文件已存在"_s;
    default:
        // Any other value is shown by its number.
        return u"系统错误 %1"_s.arg(error);
    }
}

QString systemErrorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace velumo
