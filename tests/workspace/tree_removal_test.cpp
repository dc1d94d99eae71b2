/*
 * Tests removeTree, which deletes a folder and everything under it. Plain, hidden and read-only
 * files go with their folders, a trailing separator makes no difference, and a missing folder is
 * no error. Symbolic links are removed as links, so their targets survive. Named pipes and files
 * that cannot be deleted stay in place with the folders that hold them, while other folders are
 * still removed.
 */
#include "core/workspace/tree_removal.h"

#include "tests/support/temp_tree.h"

#include <QFile>

#include <sys/stat.h>

using namespace Qt::Literals::StringLiterals;
using velumo::removeTree;
using velumo::test::TempTree;

TEST(TreeRemoval, RemovesNestedFoldersWithHiddenAndReadOnlyFiles)
{
    TempTree tree;
    tree.writeFile(u"w/a.txt"_s);
    tree.writeFile(u"w/.hidden"_s);
    tree.writeFile(u"w/sub/deeper/b.bin"_s);
    tree.makeFolder(u"w/empty"_s);
    tree.writeFile(u"w/ro.txt"_s);
    // Only owner-read permission is left, so the file is not writable, yet removal must still
    // succeed.
    QFile::setPermissions(tree.abs(u"w/ro.txt"_s), QFileDevice::ReadOwner);

    removeTree(tree.abs(u"w"_s));

    EXPECT_FALSE(tree.exists(u"w"_s));
}

TEST(TreeRemoval, AcceptsPathsWithAndWithoutTrailingSeparator)
{
    for (const QString &suffix : {u""_s, u"/"_s}) {
        TempTree tree;
        tree.writeFile(u"w/x/y.txt"_s);
        removeTree(tree.abs(u"w"_s) + suffix);
        EXPECT_FALSE(tree.exists(u"w"_s)) << "suffix " << suffix.toStdString();
    }
}

TEST(TreeRemoval, MissingFolderIsNoError)
{
    TempTree tree;
    removeTree(tree.abs(u"not/there"_s));
    // An empty relative path names the temporary root, which must survive a removal of something
    // that never existed.
    EXPECT_TRUE(tree.isFolder(u""_s));
}

TEST(TreeRemoval, RemovesLinksWithoutFollowingThem)
{
    TempTree tree;
    tree.writeFile(u"outside/precious.jpg"_s);
    tree.makeFolder(u"w"_s);
    ASSERT_TRUE(QFile::link(tree.abs(u"outside"_s), tree.abs(u"w/link_to_folder"_s)));
    ASSERT_TRUE(QFile::link(tree.abs(u"outside/precious.jpg"_s), tree.abs(u"w/link_to_file"_s)));
    // This link points at a path that never exists, so removing it must not depend on its target.
    ASSERT_TRUE(QFile::link(tree.abs(u"nowhere"_s), tree.abs(u"w/dangling"_s)));

    removeTree(tree.abs(u"w"_s));

    EXPECT_FALSE(tree.exists(u"w"_s));
    EXPECT_TRUE(tree.exists(u"outside/precious.jpg"_s));
}

TEST(TreeRemoval, LeavesEntriesThatAreNotFilesOrFoldersWithTheirFolder)
{
    TempTree tree;
    tree.writeFile(u"w/keep/plain.txt"_s);
    tree.writeFile(u"w/gone/plain.txt"_s);
    // mkfifo makes a named pipe, neither a file nor a folder. keep therefore holds one entry that
    // must stay, while gone holds only a plain file.
    ASSERT_EQ(::mkfifo(QFile::encodeName(tree.abs(u"w/keep/pipe"_s)).constData(), 0600), 0);

    removeTree(tree.abs(u"w"_s));

    EXPECT_TRUE(tree.exists(u"w/keep/pipe"_s));
    EXPECT_FALSE(tree.exists(u"w/keep/plain.txt"_s));
    EXPECT_FALSE(tree.exists(u"w/gone"_s));
}

TEST(TreeRemoval, FileThatCannotBeDeletedStaysWithItsFolders)
{
    TempTree tree;
    tree.writeFile(u"w/held/locked.bmp"_s);
    tree.writeFile(u"w/other/free.bmp"_s);
    // The test is skipped where the file system cannot make a file undeletable, rather than
    // failing there.
    if (!velumo::test::makeUndeletable(tree.abs(u"w/held/locked.bmp"_s)))
        GTEST_SKIP() << "this file system cannot make an undeletable file";

    removeTree(tree.abs(u"w"_s));
    // Results are captured before the file is made deletable again, so the temporary tree can
    // still be cleaned up when an expectation fails.
    const bool lockedStayed = tree.exists(u"w/held/locked.bmp"_s);
    const bool otherGone = !tree.exists(u"w/other"_s);
    velumo::test::makeDeletable(tree.abs(u"w/held/locked.bmp"_s));

    EXPECT_TRUE(lockedStayed);
    EXPECT_TRUE(otherGone);
}
