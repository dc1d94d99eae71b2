// Opening folders and pages through the desktop's launcher. The launcher is a stand-in script
// named xdg-open on PATH: what a desktop does with the request is not ours to test, only that
// the request arrives whole and that a refusal reaches the user.
#include "app/windows/desktop_links.h"
#include "core/base/desktop_launcher.h"
#include "tests/app/modal_helper.h"
#include "tests/support/temp_tree.h"
#include "ui/message_box.h"
#include "ui/skin_pictures.h"

#include <QDesktopServices>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace velumo;
using velumo::test::TempTree;

namespace {

class DesktopLauncher : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_path = qgetenv("PATH");
        tree.makeFolder(u"bin"_s);
        tree.makeFolder(u"保存 文件夹"_s);
        qputenv("PATH", QFile::encodeName(tree.abs(u"bin"_s)));
    }
    void TearDown() override { qputenv("PATH", m_path); }

    // A launcher that writes what it was asked to open and answers with `exitCode`.
    void installLauncher(int exitCode)
    {
        const QString script = u"#!/bin/sh\nprintf '%s' \"$1\" > '%1'\nexit %2\n"_s.arg(tree.abs(u"asked"_s)).arg(exitCode);
        tree.writeFile(u"bin/xdg-open"_s, script.toUtf8());
        QFile::setPermissions(tree.abs(u"bin/xdg-open"_s), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }

    QString asked() const
    {
        QFile file(tree.abs(u"asked"_s));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : u"<nothing>"_s;
    }

    TempTree tree;

private:
    QByteArray m_path;
};

} // namespace

TEST_F(DesktopLauncher, OpensWhatTheLauncherAcceptsAndReportsWhatItRefuses)
{
    const QUrl folder = QUrl::fromLocalFile(tree.abs(u"保存 文件夹"_s));
    const struct
    {
        const char *launcher;
        std::optional<int> exitCode; // none: no launcher installed
        DesktopOpening opening;
    } cases[] = {
        {"opens it", 0, DesktopOpening::Opened},
        {"finds no program for it (xdg-open's 3)", 3, DesktopOpening::NothingOpensIt},
        {"fails to open it (xdg-open's 4)", 4, DesktopOpening::NothingOpensIt},
        {"missing", std::nullopt, DesktopOpening::NoLauncher},
    };
    for (const auto &c : cases) {
        QFile::remove(tree.abs(u"bin/xdg-open"_s));
        QFile::remove(tree.abs(u"asked"_s));
        if (c.exitCode)
            installLauncher(*c.exitCode);
        EXPECT_EQ(openOnDesktop(folder), c.opening) << c.launcher;
        if (c.exitCode) {
            EXPECT_EQ(asked(), tree.abs(u"保存 文件夹"_s)) << c.launcher << ": the path arrives whole";
        }
    }
}

TEST_F(DesktopLauncher, PagesOfTheProgramGoByPathAndWebPagesByAddress)
{
    installLauncher(0);
    tree.writeFile(u"help/plugin.html"_s);
    EXPECT_EQ(openOnDesktop(QUrl::fromLocalFile(tree.abs(u"help/plugin.html"_s)).resolved(QUrl(u"#install"_s))),
              DesktopOpening::Opened);
    EXPECT_EQ(asked(), tree.abs(u"help/plugin.html"_s));
    EXPECT_EQ(openOnDesktop(QUrl(u"https://example.org/模板?a=1"_s)), DesktopOpening::Opened);
    EXPECT_EQ(asked(), u"https://example.org/%E6%A8%A1%E6%9D%BF?a=1"_s);
}

// Installing xdg-utils helps only when it is missing; with it installed, what is missing is a
// program set to open the file.
TEST_F(DesktopLauncher, WindowsThatOpenSomethingNobodyCanOpenSayWhichAndWhatIsMissing)
{
    const ui::SkinPictures skin = ui::makeSkinPictures();
    ui::MessageBox messages(skin);
    const DesktopLinks links(messages);
    for (const bool launcherInstalled : {true, false}) {
        SCOPED_TRACE(launcherInstalled ? "xdg-open finds no program" : "no xdg-open");
        QFile::remove(tree.abs(u"bin/xdg-open"_s));
        if (launcherInstalled)
            installLauncher(3);
        QString told;
        velumo::test::answerNextMessageBox(&told);

        QDesktopServices::openUrl(QUrl::fromLocalFile(tree.abs(u"保存 文件夹"_s)));

        EXPECT_TRUE(told.contains(tree.abs(u"保存 文件夹"_s))) << told.toStdString();
        EXPECT_EQ(told.contains(u"请安装 xdg-utils"_s), !launcherInstalled) << told.toStdString();
        EXPECT_EQ(told.contains(u"没有设置打开"_s), launcherInstalled) << told.toStdString();
    }
}
