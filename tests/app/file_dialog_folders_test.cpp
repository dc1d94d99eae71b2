// The file dialogs open where the user last took files of their kind, also in a later run.
#include "app/windows/media_file_chooser.h"
#include "core/workspace/last_folders.h"
#include "tests/support/temp_tree.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace velumo;
using velumo::test::TempTree;

namespace {

// Answers the next file dialog: notes the folder it shows and takes `file` (cancels when empty).
void answerNextFileDialog(QString *shownFolder, const QString &file)
{
    auto *poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, shownFolder, file] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<QFileDialog *>(w);
            if (dialog == nullptr || !dialog->isVisible())
                continue;
            poll->stop();
            poll->deleteLater();
            *shownFolder = dialog->directory().absolutePath();
            if (file.isEmpty()) {
                dialog->reject();
            } else {
                dialog->selectFile(file);
                QMetaObject::invokeMethod(dialog, "accept");
            }
            return;
        }
    });
    poll->start();
}

TEST(FileDialogFolders, EachKindOpensWhereItsLastFilesCameFromInALaterRun)
{
    TempTree tree;
    tree.writeFile(u"样本/甜蜜蜜.mp3"_s);
    tree.writeFile(u"我的 音乐/歌.mp3"_s);
    const QString settings = tree.abs(u"config/folders.ini"_s);
    const QString filter = u"音乐 (*.mp3)"_s;
    const QString preset = tree.abs(u"样本/甜蜜蜜.mp3"_s);

    // The first time, the dialog shows the sample; the user takes a song from their own folder.
    QString shown;
    answerNextFileDialog(&shown, tree.abs(u"我的 音乐/歌.mp3"_s));
    const QStringList taken =
        fileDialogChooser(nullptr, u"添加音乐"_s, {}, FileKind::Music, LastFolders(settings))(filter, preset);
    EXPECT_EQ(shown, tree.abs(u"样本"_s));
    EXPECT_EQ(taken, QStringList{tree.abs(u"我的 音乐/歌.mp3"_s)});

    // A later run reads the same settings: music opens in that folder, a kind not used yet
    // still at its preset, and cancelling remembers nothing.
    answerNextFileDialog(&shown, {});
    fileDialogChooser(nullptr, u"添加音乐"_s, {}, FileKind::Music, LastFolders(settings))(filter, preset);
    EXPECT_EQ(shown, tree.abs(u"我的 音乐"_s));
    answerNextFileDialog(&shown, {});
    fileDialogChooser(nullptr, u"添加歌词"_s, {}, FileKind::Lyrics, LastFolders(settings))(filter, preset);
    EXPECT_EQ(shown, tree.abs(u"样本"_s));

    // A remembered folder that has gone is passed over.
    QDir(tree.abs(u"我的 音乐"_s)).removeRecursively();
    answerNextFileDialog(&shown, {});
    fileDialogChooser(nullptr, u"添加音乐"_s, {}, FileKind::Music, LastFolders(settings))(filter, preset);
    EXPECT_EQ(shown, tree.abs(u"样本"_s));
}

} // namespace
