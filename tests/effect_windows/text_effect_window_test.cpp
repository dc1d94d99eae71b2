// The text effect window Form3, headless: its layout, adding through the inputs with the
// sample following them, the messages, deleting, dragging rows in the list, a preview's frames
// measured in the preview area's pixels and its end, and the copy into the project on close.
#include "app/windows/text_effect_window.h"

#include "app/windows/effect_list_view.h"
#include "app/windows/effect_preview_panel.h"
#include "app/windows/effect_settings_panel.h"
#include "core/project/project_model.h"
#include "core/workspace/program_folder.h"
#include "effects/caption_motion.h"
#include "effects/effect_preview.h"
#include "effects/text_effect.h"
#include "tests/app/modal_helper.h"
#include "tests/support/qt_printers.h"
#include "tests/support/temp_tree.h"
#include "ui/colour_box.h"
#include "ui/message_box.h"
#include "ui/skinned_combo_box.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::Literals::StringLiterals;
using namespace velumo;

namespace {

// Exact colour the preview panel paints behind its captions; the layout test compares one pixel
// with it, with no tolerance.
const QColor kPreviewBackground(29, 24, 18);

// Members are built in their declared order, which the constructor arguments rely on: `program`
// takes `tree.path()`, `messages` takes `skin`, and `window` takes `model`, `program` and `skin`,
// so moving a member above one it uses would hand it an unbuilt object.
class TextEffectWindowTest : public ::testing::Test
{
protected:
    // The window reports through the fixture's own message box, and its clock reads `elapsedMs`
    // through the captured `this`, so a test sets the time by assigning `elapsedMs` and then
    // calling `previewTick()`.
    TextEffectWindowTest()
    {
        window.setMessageBox(&messages);
        window.setElapsedSource([this] { return elapsedMs; });
    }

    // Both accessors dereference the window's pointers without a check, so they assume the window
    // always creates these panels.
    EffectSettingsPanel &settings() { return *window.settings(); }
    EffectListView &list() { return *window.effectList(); }

    // Adds a caption through the inputs as the user would.
    void add(const QString &text, int effect = 0, const QString &colour = u"clWhite"_s, const QString &start = {})
    {
        // Inputs are set in the order a user would fill them, and then the add button is clicked.
        settings().textEdit()->setText(text);
        settings().effectBox()->setCurrentIndex(effect);
        settings().colourBox()->selectName(colour);
        // `start` is "MM:SS", and each half is used as a combo index: "01:05" selects minutes
        // index 1 and seconds index 5. An empty `start` leaves both boxes as they were.
        if (!start.isEmpty()) {
            settings().minutesBox()->setCurrentIndex(start.left(2).toInt());
            settings().secondsBox()->setCurrentIndex(start.right(2).toInt());
        }
        window.addButton()->click();
    }

    // What the message box says when `act` runs; empty when it says nothing.
    QString toldBy(const std::function<void()> &act)
    {
        // The helper returns a watcher that answers the next message box into `told`. If the
        // watcher has already gone, the QPointer yields null and the delete does nothing.
        // Otherwise deleting it keeps a later box from being answered by mistake.
        QString told;
        const QPointer<QTimer> watch = test::answerNextMessageBox(&told);
        act();
        delete watch.data(); // nothing was said: stop watching
        return told;
    }

    QStringList listTexts(int column = 0)
    {
        // Reads one column of every top-level row, top to bottom, so comparing it with
        // `tableCaptions()` checks that the view and the stored table agree.
        QStringList texts;
        for (int r = 0; r < list().topLevelItemCount(); ++r)
            texts.append(list().topLevelItem(r)->text(column));
        return texts;
    }

    QStringList tableCaptions()
    {
        QStringList texts;
        // Reads the window's own table in the model (`form3`), not the project's table that
        // closing fills.
        for (int r = 0; r < model.form3.ListView_Label.rowCount(); ++r)
            texts.append(model.form3.ListView_Label.caption(r));
        return texts;
    }

    // Sends a mouse event to the list's viewport at the middle of a row (or below the rows).
    void mouse(QEvent::Type type, int row, Qt::MouseButtons buttons)
    {
        QWidget *viewport = list().viewport();
        // A `row` equal to the row count means "below the rows": a 10×1 rect 10 px under the last
        // row's bottom. This needs at least one row, because `row - 1` is looked up.
        const QRect rect = row < list().topLevelItemCount()
                               ? list().visualItemRect(list().topLevelItem(row))
                               : QRect(0, list().visualItemRect(list().topLevelItem(row - 1)).bottom() + 10, 10, 1);
        const QPoint at(40, rect.center().y());
        // The changing button is always left; only the held-buttons state varies, and it is empty
        // on release because nothing is held any more.
        QMouseEvent event(type, at, viewport->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    }

    void drag(int from, int to)
    {
        mouse(QEvent::MouseButtonPress, from, Qt::LeftButton);
        mouse(QEvent::MouseMove, to, Qt::LeftButton);
        // The ghost is sampled between the move and the release, since the tests expect it to be
        // hidden again once the row is dropped.
        ghostWhileDragging = list().ghost()->isVisible();
        mouse(QEvent::MouseButtonRelease, to, Qt::NoButton);
    }

    // The leftmost column of the preview area holding the colour, and how many rows it spans;
    // -1 when the colour is nowhere.
    static int leftmostColumnOf(const QImage &picture, const QColor &colour, QRect *extent = nullptr)
    {
        // Bounding rect of every matching pixel. It starts as a null QRect, and uniting it with a
        // 1×1 rect gives that rect, so the first match sets it.
        QRect found;
        for (int x = 0; x < picture.width(); ++x) {
            for (int y = 0; y < picture.height(); ++y) {
                const QColor pixel(picture.pixel(x, y));
                // Each channel may differ by up to 59, which lets anti-aliased edges count. For
                // example, (255, 230, 10) matches yellow (255, 255, 0).
                if (std::abs(pixel.red() - colour.red()) < 60 && std::abs(pixel.green() - colour.green()) < 60 &&
                    std::abs(pixel.blue() - colour.blue()) < 60)
                    found |= QRect(x, y, 1, 1);
            }
        }
        if (extent != nullptr)
            *extent = found;
        // `found.left()` is the leftmost match because the rect grows to cover every match; with
        // no match the rect stays null and the result is -1.
        return found.isNull() ? -1 : found.left();
    }

    // The tests show the window before grabbing and hide it afterwards, so the picture is of the
    // laid-out panel.
    QImage previewPicture() { return window.previewPanel()->grab().toImage(); }

    ui::SkinPictures skin = ui::makeSkinPictures();
    ProjectModel model;
    test::TempTree tree;
    ProgramFolder program{tree.path()};
    ui::MessageBox messages{skin};
    TextEffectWindow window{model, program, skin};
    qint64 elapsedMs = 0;
    bool ghostWhileDragging = false;
};

TEST_F(TextEffectWindowTest, LayoutOfTheWindow)
{
    EXPECT_EQ(window.objectName(), u"Form3"_s);
    EXPECT_EQ(window.windowTitle(), u"文字特效"_s);
    EXPECT_EQ(window.size(), QSize(842, 611));

    // Maps each widget's origin into window coordinates, so nested widgets are checked against the
    // window's own layout numbers.
    const auto placeOf = [this](const QWidget *w) { return QRect(w->mapTo(&window, QPoint(0, 0)), w->size()); };
    EXPECT_EQ(placeOf(window.previewPanel()), QRect(306, 59, 513, 289));
    EXPECT_EQ(window.previewPanel()->objectName(), u"Panel_LRC"_s);
    EXPECT_EQ(placeOf(&settings()), QRect(16, 59, 281, 289));
    EXPECT_EQ(placeOf(window.clockBox()).topLeft(), QPoint(306, 355));
    EXPECT_EQ(window.clockBox()->objectName(), u"Edit_shijian"_s);
    EXPECT_EQ(window.clockBox()->text(), u"00:00"_s);
    EXPECT_TRUE(window.clockBox()->isReadOnly());
    EXPECT_EQ(placeOf(&list()), QRect(16, 376, 673, 219));
    EXPECT_EQ(list().objectName(), u"suiListView_Label_2"_s);

    const QList<QPushButton *> buttons = {window.addButton(),    window.previewSelectedButton(),
                                          window.previewAllButton(), window.stopButton(),
                                          window.deleteButton(), window.deleteAllButton(),
                                          window.returnButton()};
    const QStringList texts = {u"添加特效"_s, u"单个预览"_s, u"全部预览"_s, u"停止预览"_s,
                               u"删除特效"_s, u"全部删除"_s, u"返     回"_s};
    // Buttons are stacked 32 px apart from y 376. The seventh starts at 376 + 6 × 32 = 568 and
    // with height 27 ends at 595, the same bottom as the list (376 + 219).
    for (int i = 0; i < buttons.size(); ++i) {
        EXPECT_EQ(buttons[i]->text(), texts[i]);
        EXPECT_EQ(placeOf(buttons[i]), QRect(696, 376 + 32 * i, 122, 27)) << texts[i].toStdString();
    }
    int defaults = 0;
    for (const QPushButton *button : settings().findChildren<QPushButton *>())
        defaults += button->text() == u"默认"_s;
    EXPECT_EQ(defaults, 5);

    EXPECT_EQ(settings().effectBox()->count(), 30);
    EXPECT_EQ(settings().minutesBox()->itemText(0), u"00  分"_s);
    EXPECT_EQ(settings().secondsBox()->itemText(59), u"59  秒"_s);
    EXPECT_EQ(settings().sizeBox()->count(), 31);

    // The preview area's own dark colour, and the sample on it.
    window.show();
    const QImage picture = previewPicture();
    window.hide();
    // (500, 280) lies near the lower right of the 513×289 panel, away from the sample at the top
    // left, so it shows the bare background.
    EXPECT_EQ(QColor(picture.pixel(500, 280)), kPreviewBackground);
    QRect sample;
    // The white sample must begin at column 8 or later, and its extent no further right than 10,
    // which pins its left edge within two pixels.
    EXPECT_GE(leftmostColumnOf(picture, Qt::white, &sample), 8);
    EXPECT_LE(sample.left(), 10) << "the sample label stands at left 8, top 16";
    EXPECT_GE(sample.top(), 16);
}

TEST_F(TextEffectWindowTest, SampleFollowsTheInputsAndTheDefaultButtonsResetThem)
{
    QLabel *sample = window.previewPanel()->sampleLabel();
    EXPECT_EQ(sample->objectName(), u"Label_wenzi"_s);
    EXPECT_EQ(sample->text(), u"此处输入文字"_s);

    settings().textEdit()->setText(u"新年好"_s);
    settings().sizeBox()->setCurrentText(u"40"_s);
    settings().colourBox()->selectName(u"clRed"_s);
    settings().boldBox()->setChecked(true);
    settings().italicBox()->setChecked(true);
    settings().effectBox()->setCurrentIndex(5);
    EXPECT_EQ(sample->text(), u"新年好"_s);
    // 40 points × 96 / 72 = 53.3 pixels, truncated to 53. The reset to size 10 further down gives
    // 13.3, so 13.
    EXPECT_EQ(sample->font().pixelSize(), 53) << "40 points at 96 dots per inch";
    EXPECT_TRUE(sample->font().bold());
    window.show();
    QRect red;
    leftmostColumnOf(previewPicture(), Qt::red, &red);
    window.hide();
    EXPECT_GE(red.height(), 30) << "the sample is drawn large and red";

    // Each 默认 button is paired with a check of its own default. The check must fail before the
    // click, proving the input had been changed, and must hold after it.
    const struct
    {
        QString button;
        std::function<bool()> isDefault;
    } resets[] = {
        {u"Button_moren_texiao"_s, [this] { return settings().effectBox()->currentIndex() == 0; }},
        {u"Button_moren_yanse"_s, [this] { return settings().colourBox()->currentText() == u"clWhite"_s; }},
        {u"Button_moren_ziti"_s, [this] { return settings().fontBox()->currentText() == u"黑体"_s; }},
        {u"Button_moren_daxiao"_s, [this] { return settings().sizeBox()->currentText() == u"10"_s; }},
        {u"Button_moren_zixing"_s,
         [this] {
             return !settings().boldBox()->isChecked() && !settings().italicBox()->isChecked() &&
                    !settings().underlineBox()->isChecked();
         }},
    };
    // The font is moved off 黑体 here, so the font reset has something to undo.
    settings().fontBox()->setCurrentText(u"宋体"_s);
    for (const auto &reset : resets) {
        EXPECT_FALSE(reset.isDefault()) << reset.button.toStdString();
        auto *button = settings().findChild<QPushButton *>(reset.button);
        ASSERT_NE(button, nullptr) << reset.button.toStdString();
        button->click();
        EXPECT_TRUE(reset.isDefault()) << reset.button.toStdString();
    }
    EXPECT_EQ(sample->font().pixelSize(), 13);
    EXPECT_FALSE(sample->font().bold());
    EXPECT_EQ(sample->text(), u"新年好"_s) << "the text has no 默认";
}

TEST_F(TextEffectWindowTest, AddingShowsTheRecordInTheListAndStoresItsMotion)
{
    settings().sizeBox()->setCurrentText(u"20"_s);
    settings().boldBox()->setChecked(true);
    add(u"生日快乐"_s, 1, u"clYellow"_s, u"01:05"_s);

    ASSERT_EQ(list().topLevelItemCount(), 1);
    QStringList shown;
    for (int c = 0; c < 9; ++c)
        shown.append(list().topLevelItem(0)->text(c));
    // The list shows readable names for effect index 1, the colour, the font and the style, with 无
    // for the unset styles.
    EXPECT_EQ(shown, (QStringList{u"生日快乐"_s, u"01:05"_s, u"从左下到右下"_s, u"clYellow"_s, u"黑体"_s, u"20"_s,
                                  u"粗体"_s, u"无"_s, u"无"_s}));
    const StringTable &table = model.form3.ListView_Label;
    ASSERT_EQ(table.rowCount(), 1);
    // The stored row keeps its own codes rather than the shown text, for example congzuoxiangyou
    // where the list shows 从左下到右下, so the list and the table are checked separately.
    EXPECT_EQ(table.cell(0, 4), u"congzuoxiangyou"_s);
    EXPECT_EQ(table.cell(0, 6), u"256"_s);
    EXPECT_EQ(table.cell(0, 14), u"65535"_s);
}

TEST_F(TextEffectWindowTest, MessagesForWhatIsMissingAndNothingChanges)
{
    const struct
    {
        const char *what;
        std::function<void()> act;
        QString message;
    } cases[] = {
        {"add without text",
         [this] {
             settings().textEdit()->clear();
             window.addButton()->click();
         },
         u"没有输入文字内容！"_s},
        {"add without a second",
         [this] {
             // Index -1 leaves a combo with no current item, which is the empty input each message
             // is about.
             settings().secondsBox()->setCurrentIndex(-1);
             window.addButton()->click();
         },
         u"(文字出现时间)不能为空！"_s},
        {"add without an effect",
         [this] {
             settings().effectBox()->setCurrentIndex(-1);
             window.addButton()->click();
         },
         u"(文字特效)不能为空！"_s},
        {"add without a font",
         [this] {
             settings().fontBox()->setCurrentIndex(-1);
             window.addButton()->click();
         },
         u"(文字字体)不能为空！"_s},
        {"add without a size",
         [this] {
             settings().sizeBox()->setCurrentIndex(-1);
             window.addButton()->click();
         },
         u"(文字大小)不能为空！"_s},
        {"preview all of nothing", [this] { window.previewAllButton()->click(); }, u"没有添加文字特效!"_s},
        {"preview one of nothing", [this] { window.previewSelectedButton()->click(); }, u"没有添加文字特效!"_s},
        {"delete without a selection", [this] { window.deleteButton()->click(); }, u"没有选中已添加的特效！"_s},
    };
    for (const auto &c : cases) {
        // Each case starts from freshly reset inputs, so an input cleared by an earlier case does
        // not hide the message of a later one.
        window.prepareOpening();
        // After each refused action, the list and the table must still be empty and no preview may
        // be running.
        EXPECT_EQ(toldBy(c.act), c.message) << c.what;
        EXPECT_EQ(list().topLevelItemCount(), 0) << c.what;
        EXPECT_EQ(model.form3.ListView_Label.rowCount(), 0) << c.what;
        EXPECT_FALSE(window.previewing()) << c.what;
    }

    window.prepareOpening();
    add(u"甲"_s);
    // With a caption present but nothing selected, both single-row actions are refused. The table
    // still holds 甲, so the delete removed nothing.
    list().clearSelection();
    EXPECT_EQ(toldBy([this] { window.previewSelectedButton()->click(); }), u"没有选中已添加的特效！"_s);
    EXPECT_FALSE(window.previewing());
    EXPECT_EQ(toldBy([this] { window.deleteButton()->click(); }), u"没有选中已添加的特效！"_s);
    EXPECT_EQ(tableCaptions(), QStringList{u"甲"_s});
}

TEST_F(TextEffectWindowTest, DeleteSelectedAndDeleteAll)
{
    for (const QString &text : {u"A"_s, u"B"_s, u"C"_s, u"D"_s})
        add(text);
    // Rows 1 and 3 hold B and D, which leaves A and C.
    list().selectRows({1, 3});
    window.deleteButton()->click();
    EXPECT_EQ(listTexts(), (QStringList{u"A"_s, u"C"_s}));
    EXPECT_EQ(tableCaptions(), (QStringList{u"A"_s, u"C"_s}));

    // `toldBy` returns empty when no box appeared, so this proves that deleting all is not
    // confirmed first.
    EXPECT_TRUE(toldBy([this] { window.deleteAllButton()->click(); }).isEmpty()) << "no question asked";
    EXPECT_EQ(list().topLevelItemCount(), 0);
    EXPECT_EQ(model.form3.ListView_Label.rowCount(), 0);
}

TEST_F(TextEffectWindowTest, DraggingRowsInTheListReordersTheTable)
{
    window.show();
    const struct
    {
        int from;
        int to;
        QStringList order;
    } drags[] = {
        {0, 3, {u"B"_s, u"C"_s, u"A"_s, u"D"_s, u"E"_s}},
        {0, 5, {u"B"_s, u"C"_s, u"D"_s, u"E"_s, u"A"_s}}, // below the last row
        {4, 1, {u"A"_s, u"E"_s, u"B"_s, u"C"_s, u"D"_s}},
    };
    for (const auto &d : drags) {
        // The table is cleared and the inputs are reset before each drag, so every case starts
        // from A B C D E.
        model.form3.ListView_Label.clear();
        window.prepareOpening();
        for (const QString &text : {u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s})
            add(text);
        list().selectRows({d.from});
        ghostWhileDragging = false;
        drag(d.from, d.to);
        EXPECT_TRUE(ghostWhileDragging) << d.from << " to " << d.to;
        EXPECT_FALSE(list().ghost()->isVisible());
        EXPECT_EQ(listTexts(), d.order) << d.from << " to " << d.to;
        EXPECT_EQ(tableCaptions(), d.order) << d.from << " to " << d.to;
    }

    // Two rows go together, in their order, and stay selected where they landed.
    model.form3.ListView_Label.clear();
    window.prepareOpening();
    for (const QString &text : {u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s})
        add(text);
    list().selectRows({3, 4});
    // Dragging the lower of two selected rows moves both, keeping D before E, and the selection
    // follows them to rows 0 and 1.
    drag(4, 0);
    EXPECT_EQ(listTexts(), (QStringList{u"D"_s, u"E"_s, u"A"_s, u"B"_s, u"C"_s}));
    EXPECT_EQ(list().selectedRows(), (QList<int>{0, 1}));
    window.hide();
}

TEST_F(TextEffectWindowTest, PreviewDrawsTheCaptionWhereTheMotionRuleSaysAndDisablesEditing)
{
    add(u"字"_s, 1, u"clYellow"_s);
    window.show();
    elapsedMs = 0;
    window.previewAllButton()->click();
    ASSERT_TRUE(window.previewing());
    // While previewing, every input that could change the captions is disabled; only stop and
    // return stay usable.
    for (QWidget *input : std::initializer_list<QWidget *>{window.addButton(), window.previewSelectedButton(),
                                                          window.previewAllButton(), window.deleteButton(),
                                                          window.deleteAllButton(), &list(), &settings()})
        EXPECT_FALSE(input->isEnabled()) << input->objectName().toStdString();
    EXPECT_TRUE(window.stopButton()->isEnabled());
    EXPECT_TRUE(window.returnButton()->isEnabled());
    EXPECT_FALSE(window.previewPanel()->sampleLabel()->isVisible());
    EXPECT_NE(window.previewPanel()->findChild<QLabel *>(u"Label_0"_s), nullptr);

    // One second of clock: tick 26.
    elapsedMs = 1000;
    window.previewTick();
    EXPECT_EQ(window.clockBox()->text(), u"00:01"_s);
    QRect caption;
    const int leftAt1s = leftmostColumnOf(previewPicture(), Qt::yellow, &caption);
    ASSERT_GE(leftAt1s, 0) << "the caption is on the preview area after one second";
    const TextEffect effect = textEffectOfRow(model.form3.ListView_Label, 0);
    // The expected place comes from the same motion rule, at the panel's 513×289 size and tick 26,
    // so the test checks drawing, not the rule itself.
    const CaptionPlace place = captionPlaceAt(effect, QSize(513, 289), captionLabelSize(effect), 26);
    ASSERT_TRUE(place.moving);
    // ASSERT is used on `moving` because the distance checks below assume the caption is moving.
    EXPECT_NEAR(leftAt1s, place.topLeft.x(), 3) << "the glyph begins at the label's left, give or take its bearing";
    EXPECT_GE(caption.top(), 256);
    EXPECT_LE(caption.bottom(), 256 + 20) << "a 13-pixel line at the fixed top 256";

    // 25 ticks later it has moved 25 × 3 × 513 / 1920 ≈ 20 pixels to the right, and no further.
    elapsedMs = 2000;
    window.previewTick();
    EXPECT_EQ(window.clockBox()->text(), u"00:02"_s);
    const int leftAt2s = leftmostColumnOf(previewPicture(), Qt::yellow);
    // The tolerance of 1.5 covers both the rounding of 20.04 px and the pixel grid.
    EXPECT_NEAR(leftAt2s - leftAt1s, 20.0, 1.5);

    window.stopButton()->click();
    EXPECT_FALSE(window.previewing());
    // Stopping resets the clock to 00:00 and removes the caption label, so the sample shows again.
    EXPECT_EQ(window.clockBox()->text(), u"00:00"_s);
    EXPECT_TRUE(window.addButton()->isEnabled());
    EXPECT_TRUE(list().isEnabled());
    EXPECT_TRUE(window.previewPanel()->sampleLabel()->isVisible());
    EXPECT_EQ(window.previewPanel()->findChild<QLabel *>(u"Label_0"_s), nullptr);
    QRect yellowAfter;
    leftmostColumnOf(previewPicture(), Qt::yellow, &yellowAfter);
    EXPECT_LT(yellowAfter.bottom(), 256) << "only the sample, in the chosen yellow, is left; the caption is gone";
    window.hide();
}

TEST_F(TextEffectWindowTest, PreviewEndsByItselfOnceTheCaptionHasCrossed)
{
    // A one-character caption crosses the 513 pixels at about 0.8 pixels a tick in about 26 s;
    // the second caption is still to come when the first has gone.
    add(u"字"_s, 1, u"clYellow"_s);
    // The second caption starts at 00:40, so the preview must end once the first has crossed and
    // not wait for the second.
    add(u"后"_s, 3, u"clYellow"_s, u"00:40"_s);
    window.show();
    elapsedMs = 0;
    window.previewAllButton()->click();
    elapsedMs = 25000;
    window.previewTick();
    EXPECT_TRUE(window.previewing()) << "still crossing at 25 s";
    EXPECT_EQ(window.clockBox()->text(), u"00:25"_s);
    // At 25 s, a caption still crossing must be at column 470 or later of the 513-px panel.
    EXPECT_GE(leftmostColumnOf(previewPicture(), Qt::yellow), 470);

    elapsedMs = 28000;
    window.previewTick();
    EXPECT_FALSE(window.previewing()) << "gone at 28 s";
    EXPECT_EQ(window.clockBox()->text(), u"00:00"_s);
    EXPECT_TRUE(window.addButton()->isEnabled());
    // When the preview ends by itself its timer also stops, not just the `previewing()` flag.
    EXPECT_FALSE(window.previewTimer()->isActive());
    window.hide();
}

TEST_F(TextEffectWindowTest, SinglePreviewShowsOnlyTheSelectedCaption)
{
    add(u"甲"_s, 0, u"clRed"_s);
    add(u"乙"_s, 1, u"clYellow"_s);
    window.show();
    list().selectRows({1});
    elapsedMs = 0;
    window.previewSelectedButton()->click();
    ASSERT_TRUE(window.previewing());
    elapsedMs = 2000;
    window.previewTick();
    const QImage picture = previewPicture();
    EXPECT_GE(leftmostColumnOf(picture, Qt::yellow), 0);
    // Only row 1 is previewed, so no red from row 0 may appear, and the caption label is named
    // after its row index.
    EXPECT_EQ(leftmostColumnOf(picture, Qt::red), -1);
    EXPECT_NE(window.previewPanel()->findChild<QLabel *>(u"Label_1"_s), nullptr);
    window.hide();
}

TEST_F(TextEffectWindowTest, PreviewClockRunsOnRealTime)
{
    // With the elapsed source cleared, the clock is not driven by `elapsedMs`; the test simply
    // waits, polling up to 5 s, until tick 6 is reached.
    window.setElapsedSource({});
    add(u"字"_s);
    window.show();
    window.previewAllButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(window.currentTick() >= 6, 5000);
    EXPECT_TRUE(window.previewing());
    window.stopButton()->click();
    // Stopping sets the tick back to 0.
    EXPECT_EQ(window.currentTick(), 0);
    window.hide();
}

TEST_F(TextEffectWindowTest, ClosingCopiesTheTableAndReopeningKeepsTheListButResetsTheInputs)
{
    // The project table starts with one unrelated 15-column row; after closing it must hold
    // exactly the window's two rows, so closing replaces that row rather than adding to it.
    StringTable &project = model.form1.ListView_Label;
    project.appendRow(QStringList(15, u"旧"_s));
    add(u"甲"_s, 2);
    add(u"乙"_s, 5, u"clRed"_s);
    settings().textEdit()->setText(u"未添加"_s);
    settings().underlineBox()->setChecked(true);

    // The callback runs once the modal window is shown, so `exec()` returns after 返回 is clicked,
    // with a preview still running at that moment.
    test::whenShown(&window, [this] {
        elapsedMs = 0;
        window.previewAllButton()->click();
        window.returnButton()->click();
    });
    window.exec();
    EXPECT_FALSE(window.previewing()) << "返回 stops the preview";
    ASSERT_EQ(project.rowCount(), 2);
    EXPECT_EQ(project.row(0), model.form3.ListView_Label.row(0));
    EXPECT_EQ(project.row(1), model.form3.ListView_Label.row(1));

    // The close mark closes the same way.
    window.deleteAll();
    // Rejecting also copies the table, so the project's rows are replaced by the now empty table.
    test::whenShown(&window, [this] { window.reject(); });
    window.exec();
    EXPECT_EQ(project.rowCount(), 0);

    add(u"丙"_s);
    // Reopening keeps the list (丙) but resets the text, the styles and the effect to their
    // starting values.
    window.prepareOpening();
    EXPECT_EQ(listTexts(), QStringList{u"丙"_s});
    EXPECT_EQ(settings().textEdit()->text(), u"此处输入文字"_s);
    EXPECT_FALSE(settings().underlineBox()->isChecked());
    EXPECT_EQ(settings().effectBox()->currentIndex(), 0);
}

} // namespace
