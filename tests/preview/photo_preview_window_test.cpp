#include "app/windows/photo_preview_command.h"
#include "app/windows/photo_preview_window.h"

#include "core/project/photo_columns.h"
#include "core/project/project_model.h"
#include "core/workspace/working_tree.h"
#include "tests/app/modal_helper.h"
#include "tests/render/render_fixtures.h"
#include "tests/support/jpeg_fixtures.h"
#include "tests/support/qt_printers.h"
#include "tests/support/temp_tree.h"
#include "ui/skin_pictures.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace velumo;
using velumo::test::TempTree;

namespace {

namespace pc = photo_column;

constexpr int kFrames = 50;
const QColor kRed(220, 30, 30);
const QColor kClosingYellow(240, 220, 20);

class PhotoPreviewWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        working_tree::prepare(program);
        tree.writeFile(u"smxcwjj/tp_wjj/tp_wjj/tp_wjj_zuihou/w_j_zuihou.rar"_s, test::closingTemplate(20, kClosingYellow));
        test::addInstance(tree, model, 1, kFrames, kRed, test::slotTemplate(kFrames));
        StringTable &photos = model.form1.ListView_daoruxiangpian;
        photos.setCell(0, pc::kName, u"海边"_s);
        photos.setCell(0, pc::kType, u"jpg"_s);
        photos.setCell(0, pc::kWidth, u"640"_s);
        photos.setCell(0, pc::kHeight, u"480"_s);
        photos.setCell(0, pc::kOrientation, u"heng_zhao"_s);
        photos.setCell(0, pc::kTemplatePhotos, u"1"_s);
    }

    QString previewFolder() const { return tree.abs(u"smxcwjj/wj_yl_xg_1/wj_yl_xg_1/wj_yl_xg_1"_s); }

    TempTree tree;
    ProgramFolder program{tree.path()};
    ProjectModel model;
    ui::SkinPictures skin = ui::makeSkinPictures();
    ui::MessageBox messages{skin};
    PhotoPreviewWindow window{program, defaultTemplatePlayerFactory(), &messages, skin};
};

TEST_F(PhotoPreviewWindowTest, WithoutAPhotoToShowTheUserIsTold)
{
    const struct
    {
        bool emptyTable;
        std::optional<int> row;
        QString message;
    } cases[] = {
        {true, 0, u"没有找到相片文件，不能预览效果！"_s},
        {false, std::nullopt, u"没有选中相片文件！"_s},
        {false, 3, u"没有选中相片文件！"_s},
    };
    for (const auto &c : cases) {
        ProjectModel fresh;
        Form1State &form1 = c.emptyTable ? fresh.form1 : model.form1;
        QString told;
        test::answerNextMessageBox(&told);
        previewPhoto(form1, window, messages, c.row);
        EXPECT_EQ(told, c.message);
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(form1.Edit_shuangji_yulan_or_qitacaozuo.text(), u"shuangji_yulan"_s);
    }
}

TEST_F(PhotoPreviewWindowTest, ATemplateWhoseFilesVanishedIsNamedAndNothingOpens)
{
    const QString movie = tree.abs(u"smxcwjj/tp_wjj/tp_wjj/tp_wjj_1/w_j_1.rar"_s);
    ASSERT_TRUE(QFile::remove(movie));
    QString told;
    test::answerNextMessageBox(&told);
    bool opened = false;
    test::whenShown(&window, [&] {
        opened = true;
        window.goBack();
    });
    previewPhoto(model.form1, window, messages, 0);
    QTest::qWait(20);
    EXPECT_FALSE(opened);
    EXPECT_TRUE(told.contains(QDir::toNativeSeparators(movie))) << told.toStdString();
    EXPECT_FALSE(QDir(previewFolder()).exists());
}

// Runs each step once its condition holds, polling from the event loop without ever blocking
// it, so a template getting ready underneath is never held up by the test.
class StepScript : public QObject
{
public:
    struct Step
    {
        std::function<bool()> ready;
        std::function<void()> act;
    };

    explicit StepScript(std::vector<Step> steps)
        : m_steps(std::move(steps))
    {
        m_poll.setInterval(5);
        QObject::connect(&m_poll, &QTimer::timeout, this, [this] {
            if (m_next < m_steps.size() && m_steps[m_next].ready())
                m_steps[m_next++].act();
        });
        m_poll.start();
    }

private:
    std::vector<Step> m_steps;
    size_t m_next = 0;
    QTimer m_poll;
};

TEST_F(PhotoPreviewWindowTest, PlaysStopsPlaysAgainAndGoesBack)
{
    struct Seen
    {
        QStringList info;
        QColor centre;
        bool stoppedHidden = false;
        QString exitAfterStop;
        int stoppedAt = -1;
        int frameAfterStopping = -1;
        int frameAfterReplay = -1;
        bool treeWhileOpen = false;
    } seen;
    const auto frame = [this] { return window.state().Edit_dangqian_zhengshuo_leijia.number(); };
    const auto always = [] { return true; };
    QElapsedTimer clock;
    StepScript script({
        {[this] { return window.isVisible(); },
         [&] {
             for (QLineEdit *field : window.findChildren<QLineEdit *>())
                 seen.info << field->text();
             seen.treeWhileOpen = QDir(previewFolder()).exists();
         }},
        // Playing starts by itself and moves on by the clock.
        {[&] { return frame() >= 5; },
         [&] {
             const QImage shown = window.shownPicture();
             seen.centre = shown.isNull() ? QColor() : QColor(shown.pixel(shown.width() / 2, shown.height() / 2));
             QTest::mouseClick(window.stopButton(), Qt::LeftButton);
             seen.stoppedHidden = window.shownPicture().isNull();
             seen.exitAfterStop = window.state().Edit_Exit.text();
             seen.stoppedAt = frame();
             clock.start();
         }},
        {[&] { return clock.elapsed() > 150; },
         [&] {
             seen.frameAfterStopping = frame();
             QTest::mouseClick(window.playButton(), Qt::LeftButton);
             seen.frameAfterReplay = frame();
         }},
        {always, [this] { QTest::mouseClick(window.backButton(), Qt::LeftButton); }},
    });
    previewPhoto(model.form1, window, messages, 0);

    EXPECT_EQ(seen.info, (QStringList{u"海边"_s, u"JPG"_s, u"640*480"_s, u"横照相片"_s, u"1"_s}));
    EXPECT_TRUE(seen.treeWhileOpen);
    EXPECT_TRUE(test::near(seen.centre, kRed)) << seen.centre.name().toStdString();
    EXPECT_TRUE(seen.stoppedHidden);
    EXPECT_EQ(seen.exitAfterStop, u"tuichuxunhuan"_s);
    EXPECT_EQ(seen.frameAfterStopping, seen.stoppedAt);
    EXPECT_EQ(seen.frameAfterReplay, 0);
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(QDir(previewFolder()).exists());
    EXPECT_EQ(window.player(), nullptr);
}

} // namespace
