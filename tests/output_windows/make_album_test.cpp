// The make-album commands from the click to the render request, headless: the checks, the
// size window, the save dialog, the lyric type question, and what reaches the render window.
#include "app/windows/album_commands.h"
#include "app/windows/album_length_dialog.h"
#include "app/windows/lyric_type_dialog.h"
#include "app/windows/other_settings_dialog.h"
#include "app/windows/output_size_dialog.h"
#include "core/project/media_columns.h"
#include "core/project/photo_columns.h"
#include "core/project/project_model.h"
#include "render/output/output_kind.h"
#include "tests/app/modal_helper.h"
#include "tests/encoder/media_probe.h"
#include "tests/support/qt_printers.h"
#include "tests/support/temp_tree.h"
#include "ui/message_box.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::Literals::StringLiterals;
using namespace velumo;
using velumo::test::answerNextMessageBox;
using velumo::test::TempTree;
using velumo::test::whenShown;

namespace {

// Records each showing of the lyric type window as it happens; when `closeAtOnce` is set it
// also closes the window, so a question that should not come ends the test instead of
// waiting for an answer.
class ShowRecorder : public QObject
{
public:
    // `events` is a reference to a list the caller owns, and `name` is the entry appended for each
    // showing.
    ShowRecorder(QStringList &events, QString name)
        : m_events(events)
        , m_name(std::move(name))
    {
    }

    bool closeAtOnce = true;

protected:
    // Posting reject with a zero delay closes the dialog once its event loop is running, not while
    // it is still being shown. Returning false lets the Show event reach the dialog as usual.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            m_events.append(m_name);
            if (auto *dialog = qobject_cast<QDialog *>(watched); dialog != nullptr && closeAtOnce)
                QTimer::singleShot(0, dialog, &QDialog::reject);
        }
        return false;
    }

private:
    // Sharing the fixture's list lets the showings fall in order between the save dialog and
    // render entries.
    QStringList &m_events;
    QString m_name;
};

// Members are built in the order they are declared. So events exists before lyricTypeShown, which
// keeps a reference to it, and every dialog exists before commands, which is built from them.
class MakeAlbumTest : public ::testing::Test
{
protected:
    // The lambda stands in for the save dialog: it records the filter it was offered and the fact
    // that it was asked, then returns chosenName.
    MakeAlbumTest()
        : commands(model, ProgramFolder(tree.path()), {form2, form17, form39, form49, form8, question},
                   [this](QWidget *, const SaveFilter &filter) {
            filters.append(filter.dialogFilter());
            events.append(u"save dialog"_s);
            return chosenName;
        }, nullptr)
    {
        // The lyric type edit is read when the render starts, so a test can see the lyric type
        // answer was stored before the render began.
        commands.setStartRender([this](const AlbumRequest &request) {
            events.append(u"render"_s);
            requests.push_back(request);
            lyricTypeAtRender = model.form49.Edit1_shiyong_lrc_or_ksc.text();
        });
        // The recorder watches form49, so each showing of the lyric type window appears in events.
        form49.installEventFilter(&lyricTypeShown);
    }

    // The cell values don't matter here; each row just has to exist with the table's full column
    // count.
    static void appendRows(StringTable &table, int count)
    {
        for (int i = 0; i < count; ++i)
            table.appendRow(QStringList(table.columnCount(), u"1"_s));
    }

    // Answers the size window with a size choice, a picture format and "开始制作".
    void answerSizeWindow(int sizeIndex, int formatIndex = 0)
    {
        // The answer runs once, when form39 is shown. It sets both drop-downs through the window's
        // own widgets and then clicks the start button, so the choice goes through the same path a
        // user would take.
        whenShown(&form39, [this, sizeIndex, formatIndex] {
            events.append(u"size window"_s);
            form39.sizeBox()->setCurrentIndex(sizeIndex);
            form39.formatBox()->setCurrentIndex(formatIndex);
            form39.startButton()->click();
        });
    }

    void closeSizeWindowByMark()
    {
        whenShown(&form39, [this] {
            events.append(u"size window"_s);
            // The click on the Label_guanbi label closes the size window without starting.
            QTest::mouseClick(form39.findChild<QLabel *>(u"Label_guanbi"_s), Qt::LeftButton);
        });
    }

    TempTree tree;
    ProjectModel model;
    ui::SkinPictures skin = ui::makeSkinPictures();
    AlbumLengthDialog form2{model, skin};
    OtherSettingsDialog form17{model, skin};
    OutputSizeDialog form39{model, skin};
    LyricTypeDialog form49{model.form49, skin};
    ui::MessageBox form8{skin};
    ConfirmDialog question{u"Form8_xunwen"_s, u"提示信息"_s, u"确定"_s, skin};
    QString chosenName;
    QStringList filters;
    QStringList events;
    std::vector<AlbumRequest> requests;
    QString lyricTypeAtRender;
    ShowRecorder lyricTypeShown{events, u"lyric type"_s};
    // Declared last, so the model, the dialogs and the test's lists all exist when the commands
    // are built.
    AlbumCommands commands;
};

} // namespace

// With music but no photos, every kind stops at the message. No window opens, the type edit keeps
// "DVD", and the width edit keeps its starting text.
TEST_F(MakeAlbumTest, WithoutPhotosTheMessageIsAllThatHappens)
{
    appendRows(model.form1.ListView_daoru_yinyue, 1);
    for (OutputKind kind : kOutputKinds) {
        QString told;
        answerNextMessageBox(&told);
        commands.makeAlbum(kind);
        EXPECT_EQ(told, u"没有添加相片文件！"_s);
    }
    EXPECT_EQ(events, QStringList());
    EXPECT_EQ(model.form1.Edit_VCDSVCDDVD_leixing.text(), u"DVD"_s);
    EXPECT_EQ(model.form39.Edit_chicun_width.text(), u"Edit_chicun_width"_s);
}

TEST_F(MakeAlbumTest, EveryVideoKindReachesTheRenderWithItsNameAndSize)
{
    appendRows(model.form1.ListView_daoruxiangpian, 3);
    const struct
    {
        OutputKind kind;
        int sizeIndex;
        QString typed;
        QString filter;
        QString file;
        QString shown;
        int width;
        int height;
    } cases[] = {
        {OutputKind::Vcd, 2, u"vcd相册"_s, u"VCD 格式相册 (*.mpg)"_s, u"vcd相册.mpg"_s, u"vcd相册"_s, 640, 368},
        {OutputKind::Svcd, 4, u"假期 2024"_s, u"SVCD 格式相册 (*.mpg)"_s, u"假期 2024.mpg"_s, u"假期 2024"_s, 1280, 720},
        {OutputKind::Dvd, 7, u"album.mpg"_s, u"DVD 格式相册 (*.mpg)"_s, u"album.mpg"_s, u"album"_s, 1920, 1080},
        {OutputKind::Avi, 5, u"clip"_s, u"AVI 格式相册 (*.avi)"_s, u"clip.avi"_s, u"clip"_s, 1440, 816},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.filter.toStdString());
        events.clear();
        filters.clear();
        requests.clear();
        // Setting XLTP first makes the command's own write to the type edit visible: the edit must
        // end up holding the first word of the kind's filter.
        model.form1.Edit_VCDSVCDDVD_leixing.setText(u"XLTP"_s);
        chosenName = tree.abs(c.typed);
        answerSizeWindow(c.sizeIndex);

        commands.makeAlbum(c.kind);

        EXPECT_EQ(events, (QStringList{u"size window"_s, u"save dialog"_s, u"render"_s}));
        EXPECT_EQ(filters, QStringList{c.filter});
        ASSERT_EQ(requests.size(), 1u);
        const AlbumRequest &request = requests.front();
        EXPECT_EQ(request.kind, c.kind);
        EXPECT_EQ(request.videoOut, tree.abs(c.file));
        EXPECT_EQ(request.audioOut, tree.abs(c.file));
        EXPECT_EQ(request.shownName, c.shown);
        EXPECT_EQ(QSize(request.width, request.height), QSize(c.width, c.height));
        EXPECT_EQ(request.pictureFormat, QString());
        EXPECT_EQ(model.form1.Edit_VCDSVCDDVD_leixing.text(), c.filter.section(u' ', 0, 0));
        EXPECT_EQ(model.form39.Edit_chicun_width.text(), QString::number(c.width));
        EXPECT_EQ(model.form39.Edit_chicun_height.text(), QString::number(c.height));
        // The command only builds the render request; the recorded start writes nothing.
        EXPECT_FALSE(tree.exists(c.file)) << "the render window writes the file, not the command";
    }
}

// The first run leaves the selection at 1920 × 1080. The second window still opens at 1280 × 720,
// and its request has a width of 1280.
TEST_F(MakeAlbumTest, EveryCommandStartsAgainFrom1280By720)
{
    appendRows(model.form1.ListView_daoruxiangpian, 1);
    chosenName = tree.abs(u"a"_s);
    answerSizeWindow(7);
    commands.makeAlbum(OutputKind::Dvd);

    std::optional<QString> shownAtOpen;
    whenShown(&form39, [&] {
        shownAtOpen = form39.shownSize()->text();
        form39.startButton()->click();
    });
    commands.makeAlbum(OutputKind::Dvd);
    EXPECT_EQ(shownAtOpen, u"1280 × 720"_s);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests.back().width, 1280);
}

TEST_F(MakeAlbumTest, CancellingTheSizeWindowOrTheSaveDialogChangesNothingElse)
{
    appendRows(model.form1.ListView_daoruxiangpian, 2);
    model.form1.Edit_VCDSVCDDVD_leixing.setText(u"AVI"_s);

    // Closing by the mark ends the command at once: there is no save dialog, and Edit_quxiao is
    // left at "quxiao".
    closeSizeWindowByMark();
    commands.makeAlbum(OutputKind::Vcd);
    EXPECT_EQ(events, QStringList{u"size window"_s});
    EXPECT_EQ(model.form39.Edit_quxiao.text(), u"quxiao"_s);

    chosenName.clear();
    answerSizeWindow(3);
    commands.makeAlbum(OutputKind::PictureSequence);
    EXPECT_EQ(events, (QStringList{u"size window"_s, u"size window"_s, u"save dialog"_s}));
    EXPECT_EQ(model.form39.Edit_quxiao.text(), QString()) << "started, then the dialog was cancelled";

    EXPECT_TRUE(requests.empty());
    EXPECT_EQ(model.form1.Edit_VCDSVCDDVD_leixing.text(), u"AVI"_s);
    // Neither cancel writes anything into the temporary tree.
    EXPECT_TRUE(tree.isEmptyFolder(QString()));
}

// The chosen folder sits inside "输出", which does not exist yet. Format index 2 is TGA and size
// index 7 is 1920 × 1080; the type edit takes XLTP only because the request reached the render.
TEST_F(MakeAlbumTest, PictureSequenceNamesTheFirstPictureOfAFolderTheRenderMakes)
{
    appendRows(model.form1.ListView_daoruxiangpian, 1);
    chosenName = tree.abs(u"输出/序列 一"_s);
    answerSizeWindow(7, 2);

    commands.makeAlbum(OutputKind::PictureSequence);

    EXPECT_EQ(filters, QStringList{u"生成 TGA 序列图片 (*.TGA)"_s});
    EXPECT_FALSE(tree.exists(u"输出"_s)) << "a render that never starts leaves no folder behind";
    ASSERT_EQ(requests.size(), 1u);
    const AlbumRequest &request = requests.front();
    EXPECT_EQ(request.kind, OutputKind::PictureSequence);
    EXPECT_EQ(request.videoOut, tree.abs(u"输出/序列 一/01.TGA"_s));
    EXPECT_EQ(request.audioOut, request.videoOut);
    EXPECT_EQ(request.shownName, u"序列 一"_s);
    EXPECT_EQ(request.pictureFormat, u"TGA"_s);
    EXPECT_EQ(QSize(request.width, request.height), QSize(1920, 1080));
    EXPECT_EQ(model.form1.Edit_VCDSVCDDVD_leixing.text(), u"XLTP"_s);
}

// A folder that already exists is refused with a message. The type edit keeps "DVD", and the
// picture already in the folder is left alone.
TEST_F(MakeAlbumTest, PictureSequenceRefusesAnExistingFolder)
{
    appendRows(model.form1.ListView_daoruxiangpian, 1);
    tree.writeFile(u"old/01.JPG"_s, "earlier");
    chosenName = tree.abs(u"old"_s);
    answerSizeWindow(4);
    QString told;
    answerNextMessageBox(&told);
    commands.makeAlbum(OutputKind::PictureSequence);
    EXPECT_EQ(told, u"输入的文件名存在, 请更换保存的文件名！"_s);
    EXPECT_TRUE(requests.empty());
    EXPECT_EQ(model.form1.Edit_VCDSVCDDVD_leixing.text(), u"DVD"_s);
    EXPECT_EQ(QDir(tree.abs(u"old"_s)).entryList(QDir::Files), QStringList{u"01.JPG"_s});
}

// Typing "album" and "album.mpg" both resolve to the existing album.mpg, so both ask the same
// question. A replace answer leads to the render and sets the type edit to SVCD; keeping the file
// stops the command after the question.
TEST_F(MakeAlbumTest, AnExistingAlbumIsReplacedOnlyWhenTheUserSaysSo)
{
    appendRows(model.form1.ListView_daoruxiangpian, 1);
    tree.writeFile(u"album.mpg"_s, "last week's album");
    for (const QString &typed : {u"album"_s, u"album.mpg"_s}) {
        for (const bool replace : {false, true}) {
            SCOPED_TRACE(QString(typed + (replace ? u", replaced"_s : u", kept"_s)).toStdString());
            events.clear();
            requests.clear();
            chosenName = tree.abs(typed);
            answerSizeWindow(4);
            test::answerNextQuestion([&](ConfirmDialog &asked) {
                events.append(asked.message() + u" / "_s + asked.confirmButton()->text() + u" / "_s
                              + asked.cancelButton()->text());
                return replace;
            });
            commands.makeAlbum(OutputKind::Svcd);

            QStringList expected{u"size window"_s, u"save dialog"_s,
                                 u"“album.mpg”已存在，要替换它吗？ / 替换 / 取消"_s};
            if (replace)
                expected.append(u"render"_s);
            EXPECT_EQ(events, expected);
            ASSERT_EQ(requests.size(), replace ? 1u : 0u);
            if (replace) {
                EXPECT_EQ(requests.front().videoOut, tree.abs(u"album.mpg"_s));
            }
            EXPECT_EQ(model.form1.Edit_VCDSVCDDVD_leixing.text(), replace ? u"SVCD"_s : u"DVD"_s);
            // Put the type edit back so each round starts from "DVD".
            model.form1.Edit_VCDSVCDDVD_leixing.setText(u"DVD"_s);
        }
    }
    QFile file(tree.abs(u"album.mpg"_s));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "last week's album") << "the render replaces the file, not the command";
}

TEST_F(MakeAlbumTest, PhotosTheMusicLeavesOutAreToldBeforeAnythingElse)
{
    // Eleven photos of one template each, 120 frames long; 37 s of music is 925 frames, and the
    // closing template starts at 825, before the eighth template would.
    for (int n = 1; n <= 11; ++n) {
        // Each row is one template instance, numbered n and 120 frames long. The seven shown
        // photos start at frames 0 to 720, and the eighth would start at 840.
        QStringList row(model.form1.ListView_daoruxiangpian.columnCount());
        row[photo_column::kInstance] = QString::number(n);
        row[photo_column::kTotalFrames] = u"120"_s;
        model.form1.ListView_daoruxiangpian.appendRow(row);
    }
    model.form1.Edit_mobanleijia_sum.setText(u"11"_s);
    QStringList song(model.form1.ListView_daoru_yinyue.columnCount());
    song[music_col::Path] = tree.abs(u"song.mp3"_s);
    // 925 frames over 37 seconds gives 25 frames a second.
    song[music_col::Frames] = u"925"_s;
    test::makeTone(song[music_col::Path], 37.0, 44100, 2);
    model.form1.ListView_daoru_yinyue.appendRow(song);
    // RadioButton2 replaces RadioButton1, the follow-the-photos choice used further down, so the
    // album's length follows the music.
    model.form2.RadioButton1 = false;
    model.form2.RadioButton2 = true;
    chosenName = tree.abs(u"a"_s);

    // When the answer is cancel, the question is the only event. When it is go on, the usual size
    // window, save dialog and render follow in that order.
    for (const bool goOn : {false, true}) {
        SCOPED_TRACE(goOn ? "go on" : "cancel");
        events.clear();
        test::answerNextQuestion([&](ConfirmDialog &asked) {
            events.append(asked.message() + u" / "_s + asked.confirmButton()->text());
            return goOn;
        });
        if (goOn)
            answerSizeWindow(4);
        commands.makeAlbum(OutputKind::Dvd);
        QStringList expected{u"音乐只够显示前 7 张相片，还有 4 张相片不会出现在相册中。要继续制作吗？ / 继续制作"_s};
        if (goOn)
            expected << u"size window"_s << u"save dialog"_s << u"render"_s;
        EXPECT_EQ(events, expected);
    }

    // Following the photos, every photo is seen: nothing is asked.
    model.form2.RadioButton1 = true;
    model.form2.RadioButton2 = false;
    events.clear();
    answerSizeWindow(4);
    commands.makeAlbum(OutputKind::Dvd);
    EXPECT_EQ(events, (QStringList{u"size window"_s, u"save dialog"_s, u"render"_s}));
}

// Songs and LRC files alone ask nothing. Once a row is added to suiListView_ksc, the lyric type
// window comes after the save dialog and before the render.
TEST_F(MakeAlbumTest, LyricTypeIsAskedBeforeTheRenderOnlyWhenSongsAndKaraokeBothExist)
{
    appendRows(model.form1.ListView_daoruxiangpian, 1);
    appendRows(model.form1.ListView_daoru_yinyue, 2);
    appendRows(model.form1.ListView_daoru_LRC, 2);
    chosenName = tree.abs(u"a"_s);

    answerSizeWindow(4);
    commands.makeAlbum(OutputKind::Dvd);
    EXPECT_EQ(events, (QStringList{u"size window"_s, u"save dialog"_s, u"render"_s})) << "no karaoke scripts";

    // From here on the window stays open, so the whenShown answer below is what closes it.
    lyricTypeShown.closeAtOnce = false;
    appendRows(model.form1.suiListView_ksc, 1);
    for (const char *typeName : {"suiRadioButton2", "suiRadioButton1"}) {
        events.clear();
        answerSizeWindow(4);
        whenShown(&form49, [this, typeName] {
            auto *option = form49.findChild<QRadioButton *>(QString::fromLatin1(typeName));
            ASSERT_NE(option, nullptr);
            // The click lands 6 pixels in from the button's left edge, at half its height.
            QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
            form49.okButton()->click();
        });
        commands.makeAlbum(OutputKind::Dvd);
        EXPECT_EQ(events, (QStringList{u"size window"_s, u"save dialog"_s, u"lyric type"_s, u"render"_s}));
    }
    // The last round picked suiRadioButton1, and its value was stored in the model before the
    // render started.
    EXPECT_EQ(lyricTypeAtRender, u"shiyong_lrc"_s);
}

// A folder that takes no album is told before the lyric type is asked: the user's answer
// would be wasted on an album that cannot be made.
TEST_F(MakeAlbumTest, AFolderThatTakesNoAlbumIsToldBeforeTheLyricTypeIsAsked)
{
    appendRows(model.form1.ListView_daoruxiangpian, 1);
    appendRows(model.form1.ListView_daoru_yinyue, 1);
    appendRows(model.form1.suiListView_ksc, 1);
    chosenName = tree.abs(u"没有的文件夹/相册"_s);
    answerSizeWindow(4);
    QString told;
    answerNextMessageBox(&told);
    commands.makeAlbum(OutputKind::Dvd);
    // The message names the missing parent folder in native separators. The events end at the save
    // dialog, so the lyric type is never asked.
    EXPECT_EQ(told, u"相册没有制作完成：无法在文件夹“%1”中写入相册（文件或文件夹不存在）。"_s.arg(
                        QDir::toNativeSeparators(tree.abs(u"没有的文件夹"_s))));
    EXPECT_EQ(events, (QStringList{u"size window"_s, u"save dialog"_s}));
    EXPECT_TRUE(requests.empty());
    EXPECT_FALSE(tree.exists(u"没有的文件夹"_s));
}
