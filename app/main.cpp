/*
 * Starts the window program. --version and --help are answered from argv alone and end the process
 * at once; otherwise the Qt application is set up, the Application is built, an optional start
 * check is attached, and the program either ends with a code from start or the check, or enters
 * the event loop.
 */
#include "app/windows/application.h"
#include "app/windows/desktop_links.h"
#include "app/windows/start_check.h"
#include "core/base/picture_memory.h"
#include "core/base/qt_translations.h"
#include "core/base/runtime_folder.h"
#include "core/drawing/font_names.h"

#include <QApplication>

#include <cstdio>
#include <cstring>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// Only an exact match of a whole argument counts, anywhere after the program name; "--help=x" is
// not a match.
bool hasArgument(int argc, char *argv[], const char *argument)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], argument) == 0)
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    // Answered before any window system is needed.
    if (hasArgument(argc, argv, "--version")) {
        // VELUMO_VERSION is joined to the literal at compile time.
        std::puts("velumo " VELUMO_VERSION);
        return 0;
    }
    if (hasArgument(argc, argv, "--help")) {
        std::puts("用法：velumo [--check-start] [--version] [--help]\n"
                  "Velumo 电子相册：把相片、音乐和歌词做成相册视频。\n"
                  "  --check-start  正常启动，主窗口出现后即退出：显示读取的模板个数；出现提示信息时显示它并以 1 退出。\n"
                  "  --version      显示版本。\n"
                  "无窗口制作相册请用 velumo-cli。");
        return 0;
    }

    velumo::keepPictureMemoryForReuse();
    velumo::provideRuntimeFolder();
    QApplication qtApp(argc, argv);
    QApplication::setApplicationName(u"Velumo"_s);
    QApplication::setApplicationDisplayName(u"Velumo"_s);
    QApplication::setApplicationVersion(QStringLiteral(VELUMO_VERSION));
    // The same name the desktop files tool gives the icon.
    QApplication::setDesktopFileName(u"org.velumo.Velumo"_s);
    velumo::installFontSubstitutions();
    velumo::installQtChineseTranslations();

    velumo::Application app({
        velumo::ProgramFolder::ofExecutable(),
        velumo::defaultTemplatePlayerFactory(),
        // Closing the main window ends the process with this code; nothing else runs.
        [](int code) { QCoreApplication::exit(code); },
        QString(),
        velumo::photoFileDialog(),
        nullptr,
    });
    std::unique_ptr<velumo::StartCheck> check;
    // Made before app.start() so that it is in place while start runs.
    if (hasArgument(argc, argv, "--check-start"))
        check = std::make_unique<velumo::StartCheck>(app, stdout, stderr);

    const std::optional<int> code = app.start();
    // A result from the start check takes precedence over start's own code.
    if (check && check->result())
        return *check->result();
    // A code from start ends the process without entering the event loop.
    if (code)
        return *code;
    if (check)
        check->startReturned();
    // Folders and pages open in the desktop's programs; one that cannot be opened is named.
    const velumo::DesktopLinks links(*app.windows().Form8);
    // links is a local of main, so it lives until the event loop returns.
    return QApplication::exec();
}
