/*
 * Drives the whole Application through its real windows over temporary folders. The tests cover
 * window creation and captions, preparing and cleaning the working tree, reading the template
 * library, the plug-in window when no player can be made, each way of exiting and its code, the
 * lock folder that allows one running copy, and several main-window buttons. The fixture records
 * every exit code in endedWith. start() returns a code only when the program stops during
 * start-up.
 */
#include "app/windows/application.h"

#include "core/base/failure.h"

#include "app/windows/effect_settings_panel.h"
#include "app/windows/exit_dialog.h"
#include "app/windows/lyric_settings_dialog.h"
#include "app/windows/main_window.h"
#include "app/windows/media_panel_view.h"
#include "app/windows/photo_import_window.h"
#include "app/windows/plugin_dialog.h"
#include "app/windows/song_preview_window.h"
#include "app/windows/text_effect_window.h"
#include "core/project/media_columns.h"
#include "core/workspace/installed_library.h"
#include "core/workspace/working_tree.h"
#include "media/lyric_style.h"
#include "media/media_lists.h"
#include "templates/template_package.h"
#include "tests/app/modal_helper.h"
#include "tests/support/jpeg_fixtures.h"
#include "tests/support/temp_tree.h"
#include "ui/message_box.h"
#include "ui/skinned_combo_box.h"

#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace velumo;
using velumo::test::TempTree;
using velumo::test::whenShown;

namespace {

TemplatePlayerFactory workingPlayer()
{
    // The default factory is the one that lets start-up create a player.
    return defaultTemplatePlayerFactory();
}

// As on a system where no template player can be created.
TemplatePlayerFactory missingPlayer()
{
    // Every attempt to create a player throws, so start-up takes its no-player path.
    return [](const TemplatePlayerSetup &) -> std::unique_ptr<TemplatePlayer> {
        throw Failure(u"no player"_s);
    };
}

// Receives the web pages the program asks the desktop to open.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // URLs are kept in the order they were opened.
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened.append(url); }
};

class ApplicationTest : public ::testing::Test
{
protected:
    // The exit callback only records the code, so a test can see whether the program ended and
    // with which code while the windows stay inspectable. The seed keeps random choices
    // repeatable.
    std::unique_ptr<Application> makeApp(TemplatePlayerFactory factory, PhotoFileChooser choosePhotos = {})
    {
        return std::make_unique<Application>(ApplicationSetup{
            ProgramFolder(program.path()),
            std::move(factory),
            [this](int code) { endedWith.push_back(code); },
            lockFolder.path(),
            std::move(choosePhotos),
            std::make_shared<SeededRandomSource>(7),
        });
    }

    // One template of the library: a portrait single-photo template.
    void installTemplate(const QString &name)
    {
        // The parameter package carries the marker section and a section "1" with one photo slot
        // and a slot list of "|shu|". That is why it classifies as portrait.
        program.writeFile(u"smxcwjj/wj_0_or_2/wjj_02/"_s + name,
                          wrapPackage("[l_x_w_j_s_y]\nl_x_w_j_s_y=s_y_l_x\n[1]\nxpsl=1\nszhz=|shu|\nmbdx=100\n"));
        // The movie package has the same name in the movie folder, so the two pair up by position.
        program.writeFile(u"smxcwjj/wj_0_or_2/wjj_01/"_s + name, wrapPackage("FWS"));
    }

    // Lets the start-up check run.
    static void settle() { QTest::qWait(30); }

    static void click(QWidget *parent, const QString &name)
    {
        auto *widget = parent->findChild<QWidget *>(name);
        ASSERT_NE(widget, nullptr) << name.toStdString();
        // Unlike the other fixture's helper, this one clicks at the widget's centre.
        QTest::mouseClick(widget, Qt::LeftButton);
    }

    TempTree program;
    TempTree lockFolder;
    std::vector<int> endedWith;
};

} // namespace

TEST_F(ApplicationTest, CreatesEveryWindowOnceInOrder)
{
    auto app = makeApp(workingPlayer());
    // The windows can be listed only after a start that keeps running.
    ASSERT_FALSE(app->start().has_value());

    const QStringList expected = {
        u"Form1"_s, u"MainForm"_s, u"frmMain"_s, u"Form2"_s, u"Form3"_s, u"Form6"_s, u"Form8"_s,
        u"Form7"_s, u"Form9"_s, u"Form10"_s, u"Form11"_s, u"Form12"_s, u"Form13"_s, u"Form14"_s,
        u"Form15"_s, u"Form16"_s, u"Form17"_s, u"Form25"_s, u"Form28"_s, u"Form29"_s, u"Form30"_s,
        u"Form31"_s, u"Form32"_s, u"Form33"_s, u"Form34"_s, u"Form39"_s, u"Form46"_s,
        u"Form48"_s, u"Form49"_s, u"Form51"_s, u"Form4"_s, u"Form65"_s};
    QStringList created;
    for (const QWidget *window : app->windows().inCreationOrder)
        created.append(window->objectName());
    EXPECT_EQ(created, expected);

    const struct
    {
        QString name;
        QString caption;
    } samples[] = {{u"Form1"_s, u"Velumo"_s}, {u"frmMain"_s, u"制作相册"_s}, {u"Form8"_s, u"提示信息"_s},
                   {u"Form11"_s, u"删除相片"_s}, {u"Form25"_s, u"退出本软件"_s},
                   {u"Form33"_s, u"歌词控件渐变提示信息"_s}, {u"Form48"_s, u"卡拉OK设置"_s},
                   {u"Form65"_s, u"《Velumo》插件安装"_s}};
    for (const auto &sample : samples) {
        const QWidget *window = app->windows().find(sample.name);
        ASSERT_NE(window, nullptr) << sample.name.toStdString();
        EXPECT_EQ(window->windowTitle(), sample.caption) << sample.name.toStdString();
    }
    // Form4 is created but not shown at start-up.
    EXPECT_FALSE(app->windows().find(u"Form4"_s)->isVisible());
}

TEST_F(ApplicationTest, MainWindowIsBorderlessDarkAndCentred)
{
    auto app = makeApp(workingPlayer());
    ASSERT_FALSE(app->start().has_value());
    const MainWindow *main = app->windows().Form1;

    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(main->windowFlags().testFlag(Qt::FramelessWindowHint));
    const QRect screen = main->screen()->geometry();
    // The start layout is expected both in the geometry and in the layout token text.
    EXPECT_EQ(main->geometry(), windowGeometry(WindowLayout::Start, screen)) << "the start layout";
    EXPECT_EQ(main->layoutTokenText(), u"kaishibuju"_s);
    EXPECT_EQ(main->palette().color(QPalette::Window), QColor(29, 24, 18));
    EXPECT_EQ(main->font().family(), u"宋体"_s);
    EXPECT_EQ(main->font().pixelSize(), 12);
}

// Start-up empties the thumbnail folder but keeps it, and removes files left in the load folder.
TEST_F(ApplicationTest, StartUpPreparesTheWorkingTree)
{
    program.writeFile(u"smxcwjj/tp_wj/tp_slt_1/tp_slt_1_4.bmp"_s);
    program.writeFile(u"smxcwjj/tp_load/tp_load_1.bmp"_s);
    auto app = makeApp(workingPlayer());
    ASSERT_FALSE(app->start().has_value());
    EXPECT_TRUE(program.isEmptyFolder(u"smxcwjj/tp_wj/tp_slt_1"_s));
    EXPECT_FALSE(program.exists(u"smxcwjj/tp_load/tp_load_1.bmp"_s));
}

TEST_F(ApplicationTest, WorkingPlayerBringsUpNoPluginWindowEvenWithoutTheProbeMovie)
{
    ASSERT_FALSE(program.exists(u"cj/cj.swf"_s));
    auto app = makeApp(workingPlayer());
    ASSERT_FALSE(app->start().has_value());
    bool pluginShown = false;
    // The finished signal catches a plug-in window that was shown and closed without passing
    // through the whenShown handler.
    QObject::connect(app->windows().Form65, &QDialog::finished, [&] { pluginShown = true; });
    whenShown(app->windows().Form65, [&] {
        pluginShown = true;
        app->windows().Form65->reject();
    });
    settle();
    EXPECT_FALSE(pluginShown);
}

// When the player cannot be made, a modal plug-in window of fixed size appears. Closing it leaves
// the main window up and the program running.
TEST_F(ApplicationTest, MissingPlayerShowsPluginWindowAndTheProgramGoesOn)
{
    auto app = makeApp(missingPlayer());
    ASSERT_FALSE(app->start().has_value());
    PluginDialog *plugin = app->windows().Form65;
    bool shownModal = false;
    whenShown(plugin, [&] {
        shownModal = plugin->isModal();
        EXPECT_EQ(plugin->size(), QSize(734, 366));
        click(plugin, u"Label_guanbi"_s);
    });
    settle();
    EXPECT_TRUE(shownModal);
    EXPECT_FALSE(plugin->isVisible());
    EXPECT_TRUE(app->windows().Form1->isVisible());
    EXPECT_TRUE(endedWith.empty());
}

// A handler for the "file" scheme receives what QDesktopServices is asked to open, so no real
// browser starts.
TEST_F(ApplicationTest, PluginWindowOpensTheShippedHelpPageAndTellsToQuitFirst)
{
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(u"file"_s, &catcher, "open");
    auto app = makeApp(missingPlayer());
    ASSERT_FALSE(app->start().has_value());
    PluginDialog *plugin = app->windows().Form65;
    ui::MessageBox *box = app->windows().Form8;
    QString told;
    whenShown(plugin, [&] {
        // The message-box handler is armed before either plug-in button is clicked.
        whenShown(box, [&] {
            told = box->message();
            click(box, u"Button_queding"_s);
        });
        click(plugin, u"Button_xiazai"_s);
        EXPECT_TRUE(plugin->isVisible()) << "the plug-in window stays open";
        click(plugin, u"Button_tuichu"_s);
        // The real process would be gone now; the recorded ending leaves the dialog to close.
        plugin->reject();
    });
    settle();
    // The handler is removed so that later tests open URLs normally.
    QDesktopServices::unsetUrlHandler(u"file"_s);

    ASSERT_EQ(catcher.opened.size(), 1);
    EXPECT_EQ(catcher.opened.front().toLocalFile(), program.abs(u"help/plugin.html"_s));
    EXPECT_EQ(told, u"安装插件，请先退出软件,然后再安装插件"_s);
    EXPECT_EQ(endedWith, std::vector<int>{0}) << "退出软件 closes the main window, which ends the process";
}

TEST_F(ApplicationTest, CancellingTheExitChangesNothing)
{
    auto app = makeApp(workingPlayer());
    ASSERT_FALSE(app->start().has_value());
    settle();
    program.writeFile(u"smxcwjj/tp_wj/tp_slt_1/tp_slt_1_1.bmp"_s);
    ExitDialog *exitDialog = app->windows().Form25;

    // Both the cancel button and the close label must dismiss the exit question without effect.
    for (const QString &way : {u"Button_quxiao"_s, u"Label_guanbi"_s}) {
        QString asked;
        whenShown(exitDialog, [&] {
            asked = exitDialog->message();
            click(exitDialog, way);
        });
        click(app->windows().Form1, u"Label_guanbi"_s);
        settle();
        EXPECT_EQ(asked, u"确定要退出本软件吗？"_s);
        EXPECT_FALSE(exitDialog->isVisible()) << way.toStdString();
    }
    EXPECT_TRUE(app->windows().Form1->isVisible());
    // A file in the working tree is untouched after a cancelled exit.
    EXPECT_TRUE(program.exists(u"smxcwjj/tp_wj/tp_slt_1/tp_slt_1_1.bmp"_s));
    EXPECT_TRUE(endedWith.empty());
}

TEST_F(ApplicationTest, ConfirmedExitCleansTheTreeThenEndsWithCodeZero)
{
    installTemplate(u"wj_1.rar"_s);
    auto app = makeApp(workingPlayer());
    ASSERT_FALSE(app->start().has_value());
    settle();
    program.writeFile(u"smxcwjj/tp_wjj/tp_wjj/tp_wjj_1/wj_1.rar"_s);
    program.writeFile(u"smxcwjj/tp_load/tp_load_1.jpg"_s);
    ExitDialog *exitDialog = app->windows().Form25;
    // Confirming the exit is expected to remove each folder in removedAtExit and the load folder's
    // files, but to leave both library packages.
    whenShown(exitDialog, [&] { click(exitDialog, u"Button_queding"_s); });

    click(app->windows().Form1, u"Label_guanbi"_s);
    settle();

    EXPECT_EQ(endedWith, std::vector<int>{0});
    EXPECT_FALSE(app->windows().Form1->isVisible());
    for (const QString &folder : working_tree::removedAtExit())
        EXPECT_FALSE(program.exists(folder)) << folder.toStdString();
    EXPECT_FALSE(program.exists(u"smxcwjj/tp_load/tp_load_1.jpg"_s));
    EXPECT_TRUE(program.exists(u"smxcwjj/wj_0_or_2/wjj_01/wj_1.rar"_s));
    EXPECT_TRUE(program.exists(u"smxcwjj/wj_0_or_2/wjj_02/wj_1.rar"_s));
}

// A close that does not go through the exit question ends with code 0 but leaves the working tree
// as it was.
TEST_F(ApplicationTest, SystemCloseEndsWithCodeZeroWithoutCleaning)
{
    auto app = makeApp(workingPlayer());
    ASSERT_FALSE(app->start().has_value());
    settle();
    program.writeFile(u"smxcwjj/tp_wj/tp_slt_1/tp_slt_1_1.bmp"_s);

    app->windows().Form1->close();

    EXPECT_EQ(endedWith, std::vector<int>{0});
    EXPECT_TRUE(program.exists(u"smxcwjj/tp_wj/tp_slt_1/tp_slt_1_1.bmp"_s));
}

TEST_F(ApplicationTest, UnusableProgramFolderIsReportedAndEndsCleanly)
{
    // A file where the working-tree folder should be makes start-up fail with a message and a
    // non-zero code.
    program.writeFile(u"smxcwjj"_s, "a file where the working tree belongs");
    auto app = makeApp(workingPlayer());
    QString told;
    velumo::test::answerNextMessageBox(&told);

    const std::optional<int> code = app->start();

    EXPECT_TRUE(told.contains(u"无法创建工作文件夹"_s)) << told.toStdString();
    ASSERT_TRUE(code.has_value());
    EXPECT_NE(*code, 0);
}

TEST_F(ApplicationTest, StartUpReadsTheTemplateLibrary)
{
    installTemplate(u"a.rar"_s);
    auto app = makeApp(workingPlayer());
    ASSERT_FALSE(app->start().has_value());
    // One portrait template gives one catalogue row and one row in the portrait table.
    EXPECT_EQ(app->model().form1.ListView_mobancanshu.rowCount(), 1);
    EXPECT_EQ(app->model().form1.ListView_shuzhaopian.rowCount(), 1);
}

TEST_F(ApplicationTest, ForeignLibraryEndsStartUpSilently)
{
    // Without the marker section, start-up returns 0 before the message box exists.
    program.writeFile(u"smxcwjj/wj_0_or_2/wjj_02/a.rar"_s, wrapPackage("[1]\nxpsl=1\n"));
    program.writeFile(u"smxcwjj/wj_0_or_2/wjj_01/a.rar"_s, wrapPackage("FWS"));
    auto app = makeApp(workingPlayer());
    EXPECT_EQ(app->start(), std::optional<int>(0));
    EXPECT_EQ(app->windows().Form8, nullptr) << "no message";
}

TEST_F(ApplicationTest, IncompleteLibraryIsReportedAndTheProgramGoesOn)
{
    // A parameter package without its movie package is reported, naming the movie folder. The
    // catalogue stays empty and the program goes on.
    program.writeFile(u"smxcwjj/wj_0_or_2/wjj_02/a.rar"_s, wrapPackage("[l_x_w_j_s_y]\nl_x_w_j_s_y=s_y_l_x\n"));
    auto app = makeApp(workingPlayer());
    QString told;
    velumo::test::answerNextMessageBox(&told);

    EXPECT_FALSE(app->start().has_value());
    EXPECT_TRUE(told.contains(u"wjj_01"_s)) << told.toStdString();
    EXPECT_EQ(app->model().form1.ListView_mobancanshu.rowCount(), 0);
    EXPECT_TRUE(app->windows().Form1->isVisible());
}

TEST_F(ApplicationTest, SecondCopyEndsAtOnceWithoutWindowsOrTouchingTheTree)
{
    auto first = makeApp(workingPlayer());
    ASSERT_FALSE(first->start().has_value());
    settle();
    program.writeFile(u"smxcwjj/tp_wj/tp_slt_1/tp_slt_1_1.bmp"_s);
    const int windowsBefore = QApplication::topLevelWidgets().size();

    // The second copy shares the lock folder. It ends at once with 0, creating no windows and not
    // touching the tree.
    auto second = makeApp(workingPlayer());
    EXPECT_EQ(second->start(), std::optional<int>(0));

    EXPECT_TRUE(second->windows().inCreationOrder.empty());
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windowsBefore);
    EXPECT_TRUE(program.exists(u"smxcwjj/tp_wj/tp_slt_1/tp_slt_1_1.bmp"_s));
}

// Starting the program again is asking for it: the running copy's window comes back from
// the task bar instead of nothing happening.
TEST_F(ApplicationTest, SecondStartBringsTheRunningWindowForward)
{
    auto first = makeApp(workingPlayer());
    ASSERT_FALSE(first->start().has_value());
    settle();
    MainWindow *main = first->windows().Form1;
    main->showMinimized();
    QTest::qWait(20);
    ASSERT_TRUE(main->isMinimized());

    auto second = makeApp(workingPlayer());
    EXPECT_EQ(second->start(), std::optional<int>(0));
    // Up to 3 s is allowed for the first copy's window to be restored.
    EXPECT_TRUE(QTest::qWaitFor([main] { return !main->isMinimized() && main->isVisible(); }, 3000));
}

#include "application_test.moc"

TEST_F(ApplicationTest, AddPhotosButtonRunsTheImportWindowThenShowsIconModeAndNamesSkippedFiles)
{
    // Two templates, one landscape and one portrait, are installed, and a package is placed in the
    // wj_0_or_1 folder.
    for (const QString &classes : {u"heng"_s, u"shu"_s}) {
        program.writeFile(u"smxcwjj/wj_0_or_2/wjj_02/"_s + classes + u".rar"_s,
                          wrapPackage("[l_x_w_j_s_y]\nl_x_w_j_s_y=s_y_l_x\n[1]\nxpsl=1\nxpkd=|0|\nxpgd=|0|\nszhz=|"
                                      + classes.toUtf8() + "|\nmbdx=100\n"));
        program.writeFile(u"smxcwjj/wj_0_or_2/wjj_01/"_s + classes + u".rar"_s, wrapPackage("FWS"));
    }
    program.writeFile(u"smxcwjj/wj_0_or_1/wj_1.rar"_s, wrapPackage("FWS closing"));
    TempTree photos;
    photos.writeFile(u"海边 日落.jpg"_s, test::encodeJpeg(test::quadrantPicture({640, 480})));
    // A file with a photo's extension but no picture in it should be skipped and named in the
    // message.
    photos.writeFile(u"notes.jpg"_s, "not a photo");
    auto app = makeApp(workingPlayer(), [&](QWidget *) {
        return QStringList{photos.abs(u"海边 日落.jpg"_s), photos.abs(u"notes.jpg"_s)};
    });
    ASSERT_FALSE(app->start().has_value());
    settle();
    app->model().form1.Edit_tubiao_liebiao.setText(u"liebiao"_s);
    QSignalSpy panelRebuilt(&app->photoCommands(), &PhotoCommands::photosChanged);
    QString told;
    test::answerNextMessageBox(&told);

    click(app->windows().Form1, u"suiButton1"_s); // 添加相片

    const StringTable &imported = app->model().form1.ListView_daoruxiangpian;
    ASSERT_EQ(imported.rowCount(), 1);
    // Cell 2 holds the imported file's name without its extension.
    EXPECT_EQ(imported.cell(0, 2), u"海边 日落"_s);
    EXPECT_EQ(app->model().form1.Edit_tubiao_liebiao.text(), u"tubiao"_s);
    EXPECT_EQ(panelRebuilt.count(), 1);
    EXPECT_TRUE(told.contains(u"notes.jpg"_s)) << told.toStdString();
    EXPECT_FALSE(app->windows().MainForm->isVisible());
    // The progress bar is expected to end full at 4, with its window hidden again.
    EXPECT_EQ(app->windows().MainForm->progressBar()->maximum(), 4);
    EXPECT_EQ(app->windows().MainForm->progressBar()->value(), 4);
    EXPECT_TRUE(program.exists(u"smxcwjj/tp_wjj/tp_wjj/tp_wjj_1/picture_1.rar"_s));
}

TEST_F(ApplicationTest, CancelledPhotoDialogChangesNothing)
{
    // A chooser that returns no files leaves the view mode and the progress window as they were.
    auto app = makeApp(workingPlayer(), [](QWidget *) { return QStringList(); });
    ASSERT_FALSE(app->start().has_value());
    app->model().form1.Edit_tubiao_liebiao.setText(u"liebiao"_s);
    app->photoCommands().addPhotos();
    EXPECT_EQ(app->model().form1.Edit_tubiao_liebiao.text(), u"liebiao"_s);
    EXPECT_FALSE(app->windows().MainForm->isVisible());
}

TEST_F(ApplicationTest, LyricSettingsButtonOpensForm16ForTheSelectedLyricAndTheListShowsWhatOkStored)
{
    auto app = makeApp(workingPlayer());
    ASSERT_FALSE(app->start().has_value());
    settle();
    MainWindow *main = app->windows().Form1;
    LyricSettingsDialog *form16 = app->windows().Form16;
    ASSERT_NE(form16, nullptr);
    QString told;
    int asked = 0;
    whenShown(app->windows().Form8, [&] {
        told = app->windows().Form8->message();
        app->windows().Form8->accept();
    });
    const QString settingsButton = u"suiPanel_gecequyu_歌词设置"_s;

    // With no lyrics imported, the settings button shows no message at all.
    click(main, settingsButton); // no lyrics: nothing happens
    EXPECT_TRUE(told.isEmpty()) << told.toStdString();

    Form1State &form1 = app->model().form1;
    form1.ListView_daoru_LRC.appendRow(QStringList{u"1"_s, u"甜蜜蜜"_s, u".lrc"_s, u"/l.lrc"_s, u"wu"_s, u"wu"_s}
                                       + lyricStyleCells(LyricStyle{}));
    form1.suiListView_geci_liebiao.appendRow(lyricListRow(form1, 0));
    form1.Edit_xianshikuang_pailie_geci.setText(u"1"_s);
    main->rebuildLyricPanel();
    main->refreshPanelList(MediaKind::Lyrics);
    main->showLyricArea();
    // With a lyric listed but none selected, a message is shown instead of Form16.
    click(main, settingsButton);
    EXPECT_EQ(told, u"没有选中歌词文件！"_s);

    // Pressing and releasing on the first thumbnail selects that lyric.
    QTest::mousePress(main->panel(MediaKind::Lyrics)->thumbnail(0), Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(main->panel(MediaKind::Lyrics)->thumbnail(0), Qt::LeftButton, {}, QPoint(10, 10));
    whenShown(form16, [&] {
        ++asked;
        form16->sizeBox()->setCurrentIndex(form16->sizeBox()->findText(u"40"_s));
        form16->horizontalChoice(LyricHorizontal::Left)->click();
        form16->okButton()->click();
    });
    click(main, settingsButton);
    EXPECT_EQ(asked, 1);
    // The chosen left alignment is stored as "zuobian", and the list shows its caption.
    EXPECT_EQ(form1.ListView_daoru_LRC.cell(0, lyric_col::Size), u"40"_s);
    EXPECT_EQ(form1.ListView_daoru_LRC.cell(0, lyric_col::Horizontal), u"zuobian"_s);
    const QTableWidget *list = main->panel(MediaKind::Lyrics)->listView();
    ASSERT_GE(list->rowCount(), 1);
    EXPECT_EQ(list->item(0, lyric_list_col::Size)->text(), u"40"_s);
    EXPECT_EQ(list->item(0, lyric_list_col::Horizontal)->text(), u"歌词左边"_s);
}

TEST_F(ApplicationTest, SongPreviewButtonsTellWhatIsMissingAndOpenForm28AndForm29)
{
    auto app = makeApp(workingPlayer());
    ASSERT_FALSE(app->start().has_value());
    settle();
    MainWindow *main = app->windows().Form1;
    QString told;
    const auto tellNext = [&] {
        told.clear();
        whenShown(app->windows().Form8, [&] {
            told = app->windows().Form8->message();
            app->windows().Form8->accept();
        });
    };
    const QString musicButton = u"suiPanel_yinyuequyu_音乐预览"_s;
    const QString lyricButton = u"suiPanel_gecequyu_歌词预览"_s;

    // Each message is captured by a freshly armed handler, with the previous text cleared first.
    tellNext();
    click(main, musicButton);
    settle();
    EXPECT_EQ(told, u"没有添加音乐文件,不能音乐预览！"_s);
    tellNext();
    click(main, lyricButton);
    settle();
    EXPECT_EQ(told, u"没有添加歌词文件,不能歌词预览！"_s);

    Form1State &form1 = app->model().form1;
    form1.ListView_daoru_LRC.appendRow(QStringList{u"1"_s, u"甜蜜蜜"_s, u".lrc"_s, u"/l.lrc"_s, u"wu"_s, u"wu"_s}
                                       + lyricStyleCells(LyricStyle{}));
    // Lyric preview also needs music, and says so when there is none.
    tellNext();
    click(main, lyricButton);
    settle();
    EXPECT_EQ(told, u"没有找到音乐文件,添加音乐文件后再进行歌词预览！"_s);

    form1.ListView_daoru_yinyue.appendRow({u"1"_s, u"甜蜜蜜"_s, u".mp3"_s, u"/m.mp3"_s, u"00:01:00"_s, u"1500"_s,
                                           u"wu"_s, u"wu"_s, u"wu"_s});
    for (const auto &[button, window] : {std::pair{musicButton, app->windows().Form28},
                                         std::pair{lyricButton, app->windows().Form29}}) {
        QStringList offered;
        // The init-capture copies the window pointer out of the structured binding for the handler
        // to use.
        whenShown(window, [&, window = window] {
            offered << window->songBox()->itemText(0) << window->lyricBox()->itemText(0);
            window->backButton()->click();
        });
        click(main, button);
        settle();
        EXPECT_EQ(offered, (QStringList{u"甜蜜蜜"_s, u"甜蜜蜜"_s})) << button.toStdString();
        EXPECT_FALSE(window->isVisible());
    }
    // After the previews, the double-click mode is expected to be "shuangji_yulan".
    EXPECT_EQ(form1.Edit_shuangji_yulan_or_qitacaozuo.text(), u"shuangji_yulan"_s);
}

TEST_F(ApplicationTest, TextEffectsButtonOpensForm3AndTheSummaryCountsItsCaptionsOnReturn)
{
    auto app = makeApp(workingPlayer());
    ASSERT_FALSE(app->start().has_value());
    settle();
    MainWindow *main = app->windows().Form1;
    TextEffectWindow *form3 = app->windows().Form3;
    ASSERT_NE(form3, nullptr);
    auto *count = main->findChild<QLabel *>(u"Label_wenzi_texiao"_s);
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->text(), u"0"_s);

    bool modal = false;
    // Two captions are added in the modal window before returning. The summary count must then
    // reach 2, polled for up to 2 s.
    whenShown(form3, [&] {
        modal = form3->isModal();
        form3->settings()->textEdit()->setText(u"一"_s);
        form3->addButton()->click();
        form3->settings()->textEdit()->setText(u"二"_s);
        form3->addButton()->click();
        form3->returnButton()->click();
    });
    click(main, u"suiButton5"_s);
    EXPECT_TRUE(modal);
    EXPECT_FALSE(form3->isVisible());
    EXPECT_EQ(app->model().form1.ListView_Label.rowCount(), 2);
    QTRY_COMPARE_WITH_TIMEOUT(count->text(), u"2"_s, 2000);
}

// An installed program: the library shipped read-only elsewhere, the user's own program folder.
TEST_F(ApplicationTest, InstalledProgramWorksInTheUsersFolderWithACopyOfTheLibrary)
{
    installTemplate(u"a.rar"_s); // into `program`, which plays the shipped share/velumo here
    installed_library::writeManifest(program.path());
    TempTree home;
    const QString userFolder = home.abs(u"data/velumo"_s);
    // The user's folder is the first argument and the shipped library the second. The library is
    // expected to be copied into the user's folder at start-up.
    auto app = std::make_unique<Application>(ApplicationSetup{
        ProgramFolder(userFolder, program.path()), workingPlayer(), [this](int code) { endedWith.push_back(code); },
        lockFolder.path(), {}, std::make_shared<SeededRandomSource>(7)});

    ASSERT_FALSE(app->start().has_value());
    EXPECT_EQ(app->model().form1.ListView_mobancanshu.rowCount(), 1);
    EXPECT_TRUE(home.exists(u"data/velumo/smxcwjj/wj_0_or_2/wjj_01/a.rar"_s));
    EXPECT_TRUE(home.isFolder(u"data/velumo/smxcwjj/tp_wj/tp_slt_1"_s)) << "the working tree is the user's";
    // The working tree is built only in the user's folder.
    EXPECT_FALSE(program.exists(u"smxcwjj/tp_wj"_s)) << "the shipped folder is never written";
}

TEST_F(ApplicationTest, InstalledProgramWithAnUnusableUserFolderSaysWhichFolder)
{
    installTemplate(u"a.rar"_s);
    installed_library::writeManifest(program.path());
    TempTree home;
    // A file where the user's folder should be makes the message name that path, and start-up ends
    // with a non-zero code.
    home.writeFile(u"velumo"_s, "a file where the user's folder belongs");
    auto app = std::make_unique<Application>(ApplicationSetup{
        ProgramFolder(home.abs(u"velumo"_s), program.path()), workingPlayer(),
        [this](int code) { endedWith.push_back(code); }, lockFolder.path(), {}, std::make_shared<SeededRandomSource>(7)});
    QString told;
    velumo::test::answerNextMessageBox(&told);

    const std::optional<int> code = app->start();

    EXPECT_TRUE(told.contains(u"无法创建工作文件夹"_s)) << told.toStdString();
    EXPECT_TRUE(told.contains(home.abs(u"velumo"_s))) << told.toStdString();
    ASSERT_TRUE(code.has_value());
    EXPECT_NE(*code, 0);
}
