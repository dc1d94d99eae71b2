// The settings and make-album buttons of the main window, through the whole program: the
// windows they open, the summary that follows the settings, and the render hook at the end.
#include "app/windows/album_commands.h"
#include "app/windows/album_length_dialog.h"
#include "app/windows/application.h"
#include "app/windows/import_progress_dialog.h"
#include "app/windows/karaoke_window.h"
#include "app/windows/main_window.h"
#include "app/windows/other_settings_dialog.h"
#include "app/windows/output_size_dialog.h"
#include "tests/app/modal_helper.h"
#include "tests/support/qt_printers.h"
#include "tests/support/temp_tree.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace velumo;
using velumo::test::answerNextMessageBox;
using velumo::test::TempTree;
using velumo::test::whenShown;

namespace {

// Each test gets a fresh Application over temporary program, lock and output folders. The photo
// chooser returns nothing, the exit callback ignores its code, and the random source is seeded
// with 7.
class AlbumButtonsTest : public ::testing::Test
{
protected:
    AlbumButtonsTest()
    {
        app = std::make_unique<Application>(ApplicationSetup{
            ProgramFolder(program.path()),
            defaultTemplatePlayerFactory(),
            [](int) {},
            lockFolder.path(),
            [](QWidget *) { return QStringList(); },
            std::make_shared<SeededRandomSource>(7),
        });
        // start() returns no value when the program starts and keeps running. The short wait lets
        // start-up timers fire.
        started = !app->start().has_value();
        QTest::qWait(30);
    }

    void clickMain(const QString &button) { clickIn(app->windows().Form1, button); }

    static void clickIn(QWidget *window, const QString &name)
    {
        auto *widget = window->findChild<QWidget *>(name);
        ASSERT_NE(widget, nullptr) << name.toStdString();
        // The click lands 6 px from the left edge, halfway down, not at the widget's centre.
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(6, widget->height() / 2));
    }

    // The summary column refreshes every 50 ms.
    QString summary(const QString &label)
    {
        // 120 ms covers more than two 50 ms refreshes, so the label has caught up with the latest
        // settings.
        QTest::qWait(120);
        auto *shown = app->windows().Form1->findChild<QLabel *>(label);
        // A missing label gives a visible placeholder, so the comparison fails with a readable
        // value instead of crashing.
        return shown != nullptr ? shown->text() : u"(no label)"_s;
    }

    static void appendRow(StringTable &table)
    {
        // A row with "1" in every column is enough for the list to count as non-empty.
        table.appendRow(QStringList(table.columnCount(), u"1"_s));
    }

    TempTree program;
    TempTree lockFolder;
    TempTree output;
    std::unique_ptr<Application> app;
    bool started = false;
};

} // namespace

TEST_F(AlbumButtonsTest, SettingsButtonsOpenTheirWindowsAndTheSummaryFollows)
{
    ASSERT_TRUE(started);
    // These are the defaults before any setting is changed.
    EXPECT_EQ(summary(u"Label_dianshi_zhishi"_s), u"PAL制式"_s);
    EXPECT_EQ(summary(u"Label_huamian_zhiliang"_s), u"高清画质"_s);

    // The handler is armed before the click, because the window appears during the click and the
    // click returns only once the window is closed.
    whenShown(app->windows().Form17, [this] {
        clickIn(app->windows().Form17, u"suiRadioButton_NTSC"_s);
        clickIn(app->windows().Form17, u"suiRadioButton_yiban_huazhi"_s);
        clickIn(app->windows().Form17, u"Label_guanbi"_s);
    });
    clickMain(u"suiButton6"_s); // 其它设置
    EXPECT_FALSE(app->windows().Form17->isVisible());
    EXPECT_EQ(summary(u"Label_dianshi_zhishi"_s), u"NTSC制式"_s);
    EXPECT_EQ(summary(u"Label_huamian_zhiliang"_s), u"一般画质"_s);

    // A music row is added first; the second choice in the length window is then expected to show
    // in the summary and set RadioButton2.
    appendRow(app->model().form1.ListView_daoru_yinyue);
    whenShown(app->windows().Form2, [this] {
        clickIn(app->windows().Form2, u"suiRadioButton2"_s);
        clickIn(app->windows().Form2, u"Label_guanbi"_s);
    });
    clickMain(u"suiButton4"_s); // 相册长度
    EXPECT_EQ(summary(u"Label_xiangce_changdu"_s), u"音乐为准"_s);
    EXPECT_TRUE(app->model().form2.RadioButton2);
}

TEST_F(AlbumButtonsTest, MakeAlbumButtonsCheckForPhotosAndEndAtTheRenderHook)
{
    ASSERT_TRUE(started);
    QString told;
    // With no photos imported, the DVD button only reports the problem and never opens the size
    // window.
    answerNextMessageBox(&told);
    clickMain(u"suiButton9"_s); // DVD
    EXPECT_EQ(told, u"没有添加相片文件！"_s);
    EXPECT_FALSE(app->windows().Form39->isVisible());

    appendRow(app->model().form1.ListView_daoruxiangpian);
    QStringList filters;
    // The chooser returns a name without an extension. The VCD request below shows ".mpg" being
    // added to it.
    app->album().setFileChooser([&](QWidget *, const SaveFilter &filter) {
        filters.append(filter.dialogFilter());
        return output.abs(u"我的相册"_s);
    });

    std::vector<AlbumRequest> requests;
    app->album().setStartRender([&](const AlbumRequest &request) { requests.push_back(request); });
    // Starting with the window's defaults is enough for an AVI request to reach the render hook.
    whenShown(app->windows().Form39, [this] { app->windows().Form39->startButton()->click(); });
    clickMain(u"suiButton10"_s); // AVI
    EXPECT_EQ(filters, QStringList{u"AVI 格式相册 (*.avi)"_s});
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].kind, OutputKind::Avi);
    requests.clear();

    whenShown(app->windows().Form39, [this] {
        // Size entry 0 is the one that gives the 320 × 176 VCD frame checked below.
        app->windows().Form39->sizeBox()->setCurrentIndex(0);
        app->windows().Form39->startButton()->click();
    });
    clickMain(u"suiButton7"_s); // VCD
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].kind, OutputKind::Vcd);
    EXPECT_EQ(requests[0].videoOut, output.abs(u"我的相册.mpg"_s));
    EXPECT_EQ(requests[0].shownName, u"我的相册"_s);
    EXPECT_EQ(QSize(requests[0].width, requests[0].height), QSize(320, 176));
    EXPECT_EQ(app->model().form1.Edit_VCDSVCDDVD_leixing.text(), u"VCD"_s);
    EXPECT_EQ(app->model().form39.Edit_chicun_width.text(), u"320"_s);
}

TEST_F(AlbumButtonsTest, PictureSequenceButtonSitsBelowAviAndRunsToTheRender)
{
    ASSERT_TRUE(started);
    auto *avi = app->windows().Form1->findChild<QPushButton *>(u"suiButton10"_s);
    auto *sequence = app->windows().Form1->findChild<QPushButton *>(u"suiButton11"_s);
    ASSERT_NE(avi, nullptr);
    ASSERT_NE(sequence, nullptr);
    EXPECT_EQ(avi->text(), u"AVI"_s);
    EXPECT_EQ(sequence->text(), u"序列图"_s);
    EXPECT_TRUE(sequence->isVisible());
    // The sequence button must have AVI's exact size and sit one pixel below it.
    EXPECT_EQ(sequence->geometry(), avi->geometry().translated(0, avi->height() + 1)) << "right under AVI";
    const QWidget *preview = app->windows().Form1->findChild<QWidget *>(u"suiPanel_xuanzhong_xiangpian_yulan"_s);
    ASSERT_NE(preview, nullptr);
    EXPECT_GT(preview->y(), sequence->geometry().bottom()) << "the preview box stays below the column";

    appendRow(app->model().form1.ListView_daoruxiangpian);
    QString folder = output.abs(u"序列"_s);
    QStringList filters;
    app->album().setFileChooser([&](QWidget *, const SaveFilter &filter) {
        filters.append(filter.dialogFilter());
        return folder;
    });
    std::vector<AlbumRequest> requests;
    app->album().setStartRender([&](const AlbumRequest &request) { requests.push_back(request); });
    QSize sizeWindow;
    bool formatsShown = false;
    whenShown(app->windows().Form39, [&] {
        sizeWindow = app->windows().Form39->size();
        formatsShown = app->windows().Form39->formatBox()->isVisible();
        // For a picture sequence, the output becomes the chosen folder plus "01" with the chosen
        // format's extension.
        app->windows().Form39->formatBox()->setCurrentIndex(1); // BMP
        app->windows().Form39->startButton()->click();
    });
    clickMain(u"suiButton11"_s);
    EXPECT_EQ(sizeWindow.width(), 730);
    EXPECT_TRUE(formatsShown);
    EXPECT_EQ(filters, QStringList{u"生成 BMP 序列图片 (*.BMP)"_s});
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].kind, OutputKind::PictureSequence);
    EXPECT_EQ(requests[0].videoOut, output.abs(u"序列/01.BMP"_s));
    EXPECT_EQ(app->model().form1.Edit_VCDSVCDDVD_leixing.text(), u"XLTP"_s);

    // A folder that exists already is refused with the program's message.
    output.writeFile(u"旧的/01.JPG"_s);
    folder = output.abs(u"旧的"_s);
    whenShown(app->windows().Form39, [this] { app->windows().Form39->startButton()->click(); });
    QString told;
    answerNextMessageBox(&told);
    clickMain(u"suiButton11"_s);
    EXPECT_EQ(told, u"输入的文件名存在, 请更换保存的文件名！"_s);
    EXPECT_EQ(requests.size(), 1u);
}

TEST_F(AlbumButtonsTest, TheMusicAndLyricFileDialogsAreTitledInChinese)
{
    ASSERT_TRUE(started);
    // A new polling timer is made for each button. Every 5 ms it looks for a visible file dialog,
    // records its title and rejects it, which lets the blocking click return. deleteLater frees
    // the timer once control is back in the event loop.
    for (const auto &[button, title] : {std::pair(u"suiButton2"_s, u"添加音乐"_s), std::pair(u"suiButton3"_s, u"添加歌词"_s)}) {
        SCOPED_TRACE(title.toStdString());
        QString shownTitle;
        auto *poll = new QTimer;
        poll->setInterval(5);
        QObject::connect(poll, &QTimer::timeout, [poll, &shownTitle] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (auto *dialog = qobject_cast<QFileDialog *>(w); dialog != nullptr && dialog->isVisible()) {
                    shownTitle = dialog->windowTitle();
                    poll->deleteLater();
                    poll->stop();
                    dialog->reject();
                    return;
                }
            }
        });
        poll->start();
        clickMain(button);
        EXPECT_EQ(shownTitle, title);
    }
}

TEST_F(AlbumButtonsTest, KaraokeButtonOpensTheKaraokeWindowWithTheSongs)
{
    ASSERT_TRUE(started);
    app->model().form1.ListView_daoru_yinyue.appendRow(
        {u"1"_s, u"甜蜜蜜"_s, u".mp3"_s, u"/m.mp3"_s, u"00:00:10"_s, u"250"_s, u"wu"_s, u"wu"_s, u"wu"_s});
    KaraokeWindow *karaoke = app->windows().Form46;
    // Opening the window twice checks that each opening lists the song exactly once, not once per
    // opening.
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        QStringList songs;
        whenShown(karaoke, [&] {
            for (int i = 0; i < karaoke->songBox()->count(); ++i)
                songs << karaoke->songBox()->itemText(i);
            karaoke->reject();
        });
        clickMain(u"suiButton43"_s);
        EXPECT_EQ(songs, QStringList{u"甜蜜蜜"_s});
    }
    // The karaoke button's caption is checked after both openings.
    EXPECT_EQ(app->windows().Form1->findChild<QPushButton *>(u"suiButton43"_s)->text(), u"卡拉OK设置"_s);
}
