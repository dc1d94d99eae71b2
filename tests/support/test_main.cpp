// Shared main of the test programs: a QApplication on the offscreen platform, so window
// and painting code runs headless, then GoogleTest.
#include "core/drawing/font_names.h"

#include <QApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    // What the program keeps for its user (the last folders of the file dialogs) goes into
    // Qt's test folders, never the real configuration of whoever runs the tests.
    QStandardPaths::setTestModeEnabled(true);
    velumo::installFontSubstitutions();
    return RUN_ALL_TESTS();
}
