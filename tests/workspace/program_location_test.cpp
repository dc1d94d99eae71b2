/*
 * Tests locateProgram and ProgramFolder, which decide where the program keeps its working files
 * and where its shipped files come from. When smxcwjj sits beside the executable, that folder is
 * both the program folder and the shipped folder. When only share/velumo sits beside bin, the
 * program folder moves under the per-user data folder. ProgramFolder turns backslash-separated
 * relative paths into absolute ones under either folder, and readInPlace sends chosen parts to the
 * shipped folder.
 */
#include "core/workspace/program_location.h"

#include "tests/support/temp_tree.h"

using namespace Qt::Literals::StringLiterals;
using velumo::locateProgram;
using velumo::test::TempTree;

// Which folders a program works in, by the layout it runs from.
TEST(ProgramLocation, FollowsTheLayoutAroundTheExecutable)
{
    const struct
    {
        const char *layout;
        QStringList folders; // made under the temporary root
        QString program;     // expected, relative to the root
        QString shipped;
    } cases[] = {
        {"build folder or portable copy", {u"app/bin/smxcwjj"_s}, u"app/bin/"_s, u"app/bin/"_s},
        {"installed under a prefix", {u"app/bin"_s, u"app/share/velumo"_s}, u"home/data/velumo/"_s, u"app/share/velumo/"_s},
        {"portable copy that happens to sit beside a share folder",
         {u"app/bin/smxcwjj"_s, u"app/share/velumo"_s}, u"app/bin/"_s, u"app/bin/"_s},
        {"nothing shipped at all", {u"app/bin"_s}, u"app/bin/"_s, u"app/bin/"_s},
    };
    for (const auto &c : cases) {
        TempTree root;
        for (const QString &folder : c.folders)
            root.makeFolder(folder);
        // The first argument is the executable's folder. The second is the per-user data folder,
        // under which an installed layout places velumo.
        const velumo::ProgramFolder found = locateProgram(root.abs(u"app/bin"_s), root.abs(u"home/data"_s));
        EXPECT_EQ(found.path(), root.abs(c.program)) << c.layout;
        EXPECT_EQ(found.shippedPath(), root.abs(c.shipped)) << c.layout;
        // Only the installed layout gives two different paths, so only it may report the folders
        // as separate.
        EXPECT_EQ(found.isSeparateFromShipped(), c.program != c.shipped) << c.layout;
    }
}

TEST(ProgramLocation, ShippedFilesAreResolvedUnderTheShippedFolder)
{
    const velumo::ProgramFolder program(u"/home/u/.local/share/velumo"_s, u"/usr/share/velumo"_s);
    // resolve uses the program folder and resolveShipped the shipped one. Both turn backslashes
    // into slashes and keep a trailing separator.
    EXPECT_EQ(program.resolve(u"smxcwjj\\tp_wj\\"_s), u"/home/u/.local/share/velumo/smxcwjj/tp_wj/"_s);
    EXPECT_EQ(program.resolveShipped(u"cj\\cj.swf"_s), u"/usr/share/velumo/cj/cj.swf"_s);
}

// A run that reads the installed library in place: its files resolve to the shipped folder,
// everything else (its neighbours included) stays in the program folder.
TEST(ProgramLocation, PartsReadInPlaceResolveToTheShippedFolder)
{
    velumo::ProgramFolder program(u"/tmp/run"_s, u"/usr/share/velumo"_s);
    // Entries may use either separator, and matching goes by whole path parts. wjj_012 shares the
    // prefix wjj_01 but stays in the program folder, as do wj_1_jy.rar and the parent wj_0_or_2
    // itself. Anything inside a listed folder resolves to the shipped folder.
    program.readInPlace({u"smxcwjj/wj_0_or_2/wjj_01"_s, u"smxcwjj\\wj_0_or_1\\wj_1.rar"_s});
    const struct
    {
        QString relative;
        QString resolved;
    } cases[] = {
        {u"smxcwjj\\wj_0_or_2\\wjj_01"_s, u"/usr/share/velumo/smxcwjj/wj_0_or_2/wjj_01"_s},
        {u"smxcwjj\\wj_0_or_2\\wjj_01\\"_s, u"/usr/share/velumo/smxcwjj/wj_0_or_2/wjj_01/"_s},
        {u"smxcwjj/wj_0_or_2/wjj_01/mb_001.rar"_s, u"/usr/share/velumo/smxcwjj/wj_0_or_2/wjj_01/mb_001.rar"_s},
        {u"smxcwjj\\wj_0_or_1\\wj_1.rar"_s, u"/usr/share/velumo/smxcwjj/wj_0_or_1/wj_1.rar"_s},
        {u"smxcwjj\\wj_0_or_2\\wjj_012"_s, u"/tmp/run/smxcwjj/wj_0_or_2/wjj_012"_s},
        {u"smxcwjj\\wj_0_or_2\\wjj_00_j_y\\"_s, u"/tmp/run/smxcwjj/wj_0_or_2/wjj_00_j_y/"_s},
        {u"smxcwjj\\wj_0_or_1\\wj_1_jy.rar"_s, u"/tmp/run/smxcwjj/wj_0_or_1/wj_1_jy.rar"_s},
        {u"smxcwjj\\wj_0_or_2\\"_s, u"/tmp/run/smxcwjj/wj_0_or_2/"_s},
    };
    for (const auto &c : cases)
        EXPECT_EQ(program.resolve(c.relative), c.resolved) << c.relative.toStdString();
}
