// The karaoke window's dialogs as the X server holds them. Each dialog opened from the karaoke
// window is read back from the server by its window id and compared with what Qt paints for it:
// a dialog that never reached the server reads back black. (xwd is no witness here: with the
// main window, the karaoke window and a dialog stacked as they open, its capture of several
// visuals returns the dialog black although the server and the screen hold it drawn.)
#include "app/windows/application.h"
#include "app/windows/karaoke_match_dialog.h"
#include "app/windows/karaoke_window.h"
#include "app/windows/main_window.h"
#include "tests/app/modal_helper.h"
#include "tests/encoder/media_probe.h"
#include "tests/support/temp_tree.h"
#include "tests/x11_windows/server_image.h"
#include "tests/x11_windows/x_display.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace velumo;
using velumo::test::TempTree;
using velumo::test::whenShown;

namespace {

// Mean difference per channel below which the server holds what Qt painted; a dialog that
// never reached the server reads back black, over 20 away.
constexpr double kDrawn = 6.0;

struct Seen
{
    QImage onScreen; // read back from the X server by window id
    QImage painted;  // what Qt paints for the dialog
    QString title;
    bool drawnInTime = false;
};

TEST(KaraokeDialogsOnX, EveryDialogOpenedFromTheKaraokeWindowIsDrawn)
{
    if (test::XDisplay::current() == nullptr)
        GTEST_SKIP() << "no Xvfb to show the windows on";
    TempTree program;
    TempTree lockFolder;
    Application app({ProgramFolder(program.path()), defaultTemplatePlayerFactory(), [](int) {}, lockFolder.path(),
                     [](QWidget *) { return QStringList(); }, std::make_shared<SeededRandomSource>(7)});
    ASSERT_FALSE(app.start().has_value());
    QTest::qWait(300);
    KaraokeWindow *karaoke = app.windows().Form46;

    const struct
    {
        const char *button;
        QDialog *dialog;
    } cases[] = {
        {"suiButton_chakan_pipei", app.windows().Form51}, // 查看匹配
        {"suiButton_shezhi_geci", app.windows().Form8},   // the message box: no script imported yet
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.button);
        Seen seen;
        whenShown(karaoke, [&] {
            whenShown(c.dialog, [&] {
                seen.title = c.dialog->windowTitle();
                seen.painted = c.dialog->grab().toImage().convertToFormat(QImage::Format_RGB32);
                // The server maps the dialog and Qt answers its expose in their own time, on a
                // busy machine later: read until it matches or time is up.
                seen.drawnInTime = QTest::qWaitFor(
                    [&] {
                        seen.onScreen = test::serverImageOf(quint32(c.dialog->winId()));
                        return !seen.onScreen.isNull() && seen.onScreen.size() == seen.painted.size()
                            && test::meanDifference(seen.onScreen, seen.painted) < kDrawn;
                    },
                    5000);
                c.dialog->reject();
            });
            QTest::qWait(300);
            karaoke->findChild<QPushButton *>(QString::fromLatin1(c.button))->click();
            karaoke->reject();
        });
        app.windows().Form1->findChild<QPushButton *>(u"suiButton43"_s)->click();

        ASSERT_FALSE(seen.onScreen.isNull()) << "the dialog was shown";
        ASSERT_EQ(seen.onScreen.size(), seen.painted.size());
        EXPECT_LT(test::meanDifference(seen.onScreen, seen.painted), kDrawn) << seen.title.toStdString();
        EXPECT_TRUE(seen.drawnInTime) << seen.title.toStdString();
    }
}

} // namespace
