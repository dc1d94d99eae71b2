/*
 * Tests installed_library, which copies the template library shipped with an installation into a
 * per-user folder and uses a manifest to judge whether that copy is current. writeManifest lists
 * each library file with its size and checksum. bring copies when the user's copy is missing,
 * damaged or out of date, and returns true only when it changed something. copyIsCurrent compares
 * a copy against the manifest. Each fixture holds two temporary trees, shipped and user, so the
 * shipped side can change between calls.
 */
#include "core/workspace/installed_library.h"

#include "core/base/failure.h"
#include "tests/support/temp_tree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

using namespace Qt::Literals::StringLiterals;
using namespace velumo;
using velumo::test::TempTree;

namespace {

// A missing file reads as the text <missing>. Two absent files therefore compare equal, and an
// absent copy differs from any real content.
QByteArray contentOf(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A shipped library of two templates and the closing template, with its manifest, as an
// installation holds it in share/velumo; and a user's folder to bring it into.
class InstalledLibrary : public ::testing::Test
{
protected:
    // help/plugin.html is shipped but lies outside the library, so it must never be copied. The
    // manifest is written last, after every library file exists.
    void SetUp() override
    {
        shipped.writeFile(u"smxcwjj/wj_0_or_2/wjj_01/mb_001.rar"_s, "movie one");
        shipped.writeFile(u"smxcwjj/wj_0_or_2/wjj_01/mb_002.rar"_s, "movie two");
        shipped.writeFile(u"smxcwjj/wj_0_or_2/wjj_02/mb_001.rar"_s, "parameters one");
        shipped.writeFile(u"smxcwjj/wj_0_or_2/wjj_02/mb_002.rar"_s, "parameters two");
        shipped.writeFile(u"smxcwjj/wj_0_or_1/wj_1.rar"_s, "closing template");
        shipped.writeFile(u"help/plugin.html"_s, "not part of the library");
        installed_library::writeManifest(shipped.path());
    }

    QString copyFolder() const { return user.abs(u"velumo"_s); }
    QString copied(const QString &relative) const { return copyFolder() + u'/' + relative; }

    // True when the user's copy holds exactly the shipped library files.
    void expectCopyMatchesShipped() const
    {
        // Compares all five library files by content; the manifest is checked separately.
        for (const QString &file : {u"smxcwjj/wj_0_or_2/wjj_01/mb_001.rar"_s, u"smxcwjj/wj_0_or_2/wjj_01/mb_002.rar"_s,
                                    u"smxcwjj/wj_0_or_2/wjj_02/mb_001.rar"_s, u"smxcwjj/wj_0_or_2/wjj_02/mb_002.rar"_s,
                                    u"smxcwjj/wj_0_or_1/wj_1.rar"_s})
            EXPECT_EQ(contentOf(copied(file)), contentOf(shipped.abs(file))) << file.toStdString();
    }

    TempTree shipped;
    TempTree user;
};

} // namespace

TEST_F(InstalledLibrary, FirstStartCopiesTheLibraryAndLaterStartsLeaveItAlone)
{
    EXPECT_TRUE(installed_library::bring(shipped.path(), copyFolder()));
    expectCopyMatchesShipped();
    EXPECT_FALSE(QFileInfo::exists(copied(u"help/plugin.html"_s))) << "only the library is copied";
    EXPECT_EQ(contentOf(copied(installed_library::manifestName())),
              contentOf(shipped.abs(installed_library::manifestName())));

    // Something the copy did not bring stays: the library was not copied again.
    user.writeFile(u"velumo/smxcwjj/wj_0_or_2/wjj_01/left-here.txt"_s);
    // With the shipped manifest unchanged, a second bring returns false and leaves the stray file
    // alone. This shows the copy was neither redone nor cleaned.
    EXPECT_FALSE(installed_library::bring(shipped.path(), copyFolder()));
    EXPECT_TRUE(user.exists(u"velumo/smxcwjj/wj_0_or_2/wjj_01/left-here.txt"_s));
}

TEST_F(InstalledLibrary, ChangedShippedLibraryIsBroughtAgainWithoutLeftovers)
{
    ASSERT_TRUE(installed_library::bring(shipped.path(), copyFolder()));

    // A new version: one template changed (same size), one gone.
    shipped.writeFile(u"smxcwjj/wj_0_or_2/wjj_01/mb_001.rar"_s, "MOVIE ONE");
    QFile::remove(shipped.abs(u"smxcwjj/wj_0_or_2/wjj_01/mb_002.rar"_s));
    QFile::remove(shipped.abs(u"smxcwjj/wj_0_or_2/wjj_02/mb_002.rar"_s));
    installed_library::writeManifest(shipped.path());

    // mb_001 keeps its 9-byte size, so only its checksum can reveal the change. The removed files
    // must also vanish from the copy rather than linger from the earlier bring.
    EXPECT_TRUE(installed_library::bring(shipped.path(), copyFolder()));
    EXPECT_EQ(contentOf(copied(u"smxcwjj/wj_0_or_2/wjj_01/mb_001.rar"_s)), "MOVIE ONE");
    EXPECT_FALSE(QFileInfo::exists(copied(u"smxcwjj/wj_0_or_2/wjj_01/mb_002.rar"_s)));
    EXPECT_FALSE(QFileInfo::exists(copied(u"smxcwjj/wj_0_or_2/wjj_02/mb_002.rar"_s)));
}

// A start killed while copying leaves no manifest (it is written last) or, after a later
// damage, files that differ from the manifest; either copy is brought again.
TEST_F(InstalledLibrary, IncompleteOrDamagedCopyIsBroughtAgain)
{
    const struct
    {
        const char *damage;
        std::function<void(TempTree &)> apply;
    } cases[] = {
        {"cut short before the manifest",
         [](TempTree &u) {
             QFile::remove(u.abs(u"velumo/"_s + installed_library::manifestName()));
             u.writeFile(u"velumo/smxcwjj/wj_0_or_2/wjj_01/mb_002.rar"_s, "mov");
             QFile::remove(u.abs(u"velumo/smxcwjj/wj_0_or_1/wj_1.rar"_s));
         }},
        {"a file truncated", [](TempTree &u) { u.writeFile(u"velumo/smxcwjj/wj_0_or_2/wjj_02/mb_001.rar"_s, "param"); }},
        {"a file missing", [](TempTree &u) { QFile::remove(u.abs(u"velumo/smxcwjj/wj_0_or_1/wj_1.rar"_s)); }},
        {"manifest garbled", [](TempTree &u) { u.writeFile(u"velumo/"_s + installed_library::manifestName(), "garbage"); }},
    };
    // Each round starts with a bring confirmed by copyIsCurrent, then applies one damage.
    // copyIsCurrent must notice it, and the next bring must restore the full library. Two
    // examples: the truncation cuts mb_001 from 14 bytes to 5, and the first case cuts mb_002 from
    // 9 bytes to 3 besides removing the manifest.
    for (const auto &c : cases) {
        installed_library::bring(shipped.path(), copyFolder());
        ASSERT_TRUE(installed_library::copyIsCurrent(shipped.path(), copyFolder())) << c.damage;
        c.apply(user);
        EXPECT_FALSE(installed_library::copyIsCurrent(shipped.path(), copyFolder())) << c.damage;
        EXPECT_TRUE(installed_library::bring(shipped.path(), copyFolder())) << c.damage;
        expectCopyMatchesShipped();
        EXPECT_TRUE(installed_library::copyIsCurrent(shipped.path(), copyFolder())) << c.damage;
    }
}

// Installed with the prefix ~/.local, the shipped folder is the user's folder itself.
TEST_F(InstalledLibrary, ShippedIntoTheUsersOwnFolderIsLeftAsItIs)
{
    const QByteArray before = contentOf(shipped.abs(u"smxcwjj/wj_0_or_1/wj_1.rar"_s));
    // Even with a trailing separator, the target names the shipped folder itself. bring must
    // return false and neither rewrite nor delete anything there.
    EXPECT_FALSE(installed_library::bring(shipped.path(), shipped.path() + u"/"_s));
    EXPECT_EQ(contentOf(shipped.abs(u"smxcwjj/wj_0_or_1/wj_1.rar"_s)), before);
    EXPECT_TRUE(shipped.exists(u"smxcwjj/wj_0_or_2/wjj_01/mb_002.rar"_s));
}

// The catalogue then reports the missing library, as for a program folder without one.
TEST_F(InstalledLibrary, MissingShippedLibraryLeavesNoStaleCopy)
{
    ASSERT_TRUE(installed_library::bring(shipped.path(), copyFolder()));
    QFile::remove(shipped.abs(installed_library::manifestName()));
    for (const QString &part : {u"smxcwjj/wj_0_or_2/wjj_01"_s, u"smxcwjj/wj_0_or_2/wjj_02"_s})
        QDir(shipped.abs(part)).removeRecursively();
    QFile::remove(shipped.abs(u"smxcwjj/wj_0_or_1/wj_1.rar"_s));

    // With the manifest and library gone from the shipped side, the first bring returns true
    // because it removes the stale copy. The second returns false, so the empty state is not
    // redone at every start.
    EXPECT_TRUE(installed_library::bring(shipped.path(), copyFolder()));
    EXPECT_FALSE(QFileInfo::exists(copied(u"smxcwjj/wj_0_or_2/wjj_01/mb_001.rar"_s)));
    EXPECT_FALSE(QFileInfo::exists(copied(u"smxcwjj/wj_0_or_1/wj_1.rar"_s)));
    EXPECT_FALSE(installed_library::bring(shipped.path(), copyFolder())) << "and no copying at every start";
}

TEST_F(InstalledLibrary, UnusableUserFolderIsNamedInTheMessage)
{
    // A plain file named velumo stands where the target folder belongs. bring cannot create the
    // folder and must throw a Failure naming the full target path.
    user.writeFile(u"velumo"_s, "a file where the folder belongs");
    try {
        installed_library::bring(shipped.path(), copyFolder());
        FAIL() << "expected a failure";
    } catch (const Failure &failure) {
        EXPECT_TRUE(failure.message().contains(u"无法创建工作文件夹"_s)) << failure.message().toStdString();
        EXPECT_TRUE(failure.message().contains(copyFolder())) << failure.message().toStdString();
    }
}

TEST(LibraryManifest, ListsEveryLibraryFileWithSizeAndChecksum)
{
    TempTree library;
    library.writeFile(u"smxcwjj/wj_0_or_2/wjj_01/b.rar"_s, "abc");
    library.writeFile(u"smxcwjj/wj_0_or_2/wjj_01/sub/a.rar"_s, "");
    library.writeFile(u"smxcwjj/wj_0_or_1/wj_1.rar"_s, "x");
    library.writeFile(u"smxcwjj/tp_wj/tp_slt_1/scratch.bmp"_s, "working tree, not library");
    // The expected manifest has one line per file: size, tab, checksum, tab, relative path. Lines
    // are sorted by path rather than by creation order. The empty file has size 0, and the file
    // under tp_wj is left out.
    installed_library::writeManifest(library.path());

    // sha256("abc"), sha256(""), sha256("x"), computed by a separate tool.
    EXPECT_EQ(contentOf(library.abs(installed_library::manifestName())),
              "1\t2d711642b726b04401627ca9fbac32f5c8530fb1903cc4db02258717921a4881\tsmxcwjj/wj_0_or_1/wj_1.rar\n"
              "3\tba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad\tsmxcwjj/wj_0_or_2/wjj_01/b.rar\n"
              "0\te3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855\tsmxcwjj/wj_0_or_2/wjj_01/sub/a.rar\n");
}
