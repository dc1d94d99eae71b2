// Main of the tests that need a real X server: dialogs are drawn by the server there, not by
// Qt's offscreen platform, so what the user would see can be read back by window id. Starts an
// Xvfb of its own at the screen size the tests ask for; without Xvfb every test skips.
#include "core/drawing/font_names.h"
#include "tests/x11_windows/x_display.h"

#include <QApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests needs no display.
    const bool listing = ::testing::GTEST_FLAG(list_tests);
    velumo::test::XDisplay display(listing ? QSize() : QSize(1366, 768));
    if (!display.started()) {
        // Only to run the tests, which then skip.
        qputenv("QT_QPA_PLATFORM", "offscreen");
    } else {
        qputenv("QT_QPA_PLATFORM", "xcb");
        qputenv("DISPLAY", display.name().toLocal8Bit());
    }
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    velumo::installFontSubstitutions();
    velumo::test::XDisplay::setCurrent(display.started() ? &display : nullptr);
    return RUN_ALL_TESTS();
}
