// velumo-desktop-files OUTDIR VERSION: writes what a desktop needs beside the installed
// programs, made from the programs' own code: the icon in the hicolor sizes and as SVG, and the
// manual page of velumo-cli from its help texts.
#include "app/cli/cli_options.h"
#include "ui/app_icon.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

bool writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.commit();
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments().mid(1);
    if (args.size() != 2) {
        std::fputs("usage: velumo-desktop-files OUTDIR VERSION\n", stderr);
        return 2;
    }
    const QString out = args[0];
    const QString icon = u"org.velumo.Velumo"_s;
    bool ok = true;
    for (const int size : {48, 128, 256}) {
        const QString path = u"%1/icons/hicolor/%2x%2/apps/%3.png"_s.arg(out).arg(size).arg(icon);
        QDir().mkpath(QFileInfo(path).absolutePath());
        ok = velumo::ui::makeAppIcon(size).save(path, "PNG") && ok;
    }
    ok = writeFile(u"%1/icons/hicolor/scalable/apps/%2.svg"_s.arg(out, icon), velumo::ui::appIconSvg()) && ok;
    ok = writeFile(out + u"/man/velumo-cli.1"_s, velumo::cli::manualPage(args[1]).toUtf8()) && ok;
    if (!ok) {
        std::fprintf(stderr, "cannot write the desktop files into %s\n", qPrintable(out));
        return 1;
    }
    return 0;
}
