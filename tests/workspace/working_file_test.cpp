// Files of the working tree are written whole or not at all: a reader never finds half a
// thumbnail, a failed write leaves the file that was there, and no temporary file stays.
#include "core/base/working_file.h"

#include "core/base/failure.h"
#include "tests/support/temp_tree.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using velumo::Failure;
using velumo::writeWorkingFile;
using velumo::test::TempTree;

namespace {

QByteArray workingFileContent(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

} // namespace

TEST(WorkingFile, WritesAndReplacesWholeLeavingOnlyTheFile)
{
    TempTree tree;
    tree.makeFolder(u"pic"_s);
    const QString path = tree.abs(u"pic/缩略图 1.bmp"_s);

    writeWorkingFile(path, QByteArray(100'000, 'a'));
    EXPECT_EQ(workingFileContent(path), QByteArray(100'000, 'a'));

    // A shorter picture replaces a longer one entirely: nothing of the old one is left at its end.
    writeWorkingFile(path, "short");
    EXPECT_EQ(workingFileContent(path), QByteArray("short"));
    writeWorkingFile(path, QByteArray());
    EXPECT_EQ(workingFileContent(path), QByteArray());
    EXPECT_EQ(filesIn(tree.abs(u"pic"_s)), QStringList{u"缩略图 1.bmp"_s});
}

TEST(WorkingFile, AFailedWriteNamesTheFileAndKeepsWhatWasThere)
{
    TempTree tree;
    tree.writeFile(u"kept/picture_0.jpg"_s, "old picture");
    const struct
    {
        const char *name;
        QString path;
        bool readOnlyFolder;
    } cases[] = {
        {"missing folder", tree.abs(u"gone/picture_0.jpg"_s), false},
        {"folder that takes no file", tree.abs(u"kept/picture_0.jpg"_s), true},
    };
    for (const auto &c : cases) {
        if (c.readOnlyFolder && !velumo::test::makeFolderReadOnly(tree.abs(u"kept"_s))) {
            ADD_FAILURE() << "this file system cannot make a folder read-only";
            continue;
        }
        try {
            writeWorkingFile(c.path, "new picture");
            ADD_FAILURE() << c.name << ": written";
        } catch (const Failure &failure) {
            EXPECT_EQ(failure.message(), u"无法写入文件：%1"_s.arg(QDir::toNativeSeparators(c.path))) << c.name;
        }
        if (c.readOnlyFolder)
            velumo::test::makeFolderWritable(tree.abs(u"kept"_s));
    }
    EXPECT_EQ(workingFileContent(tree.abs(u"kept/picture_0.jpg"_s)), QByteArray("old picture"));
    EXPECT_EQ(filesIn(tree.abs(u"kept"_s)), QStringList{u"picture_0.jpg"_s});
    EXPECT_FALSE(tree.exists(u"gone"_s));
}
