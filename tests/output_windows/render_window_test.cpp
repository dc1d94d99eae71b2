// The render window from the start to how it tells the end: the pace line while the frames are
// made, then the album made (with 打开位置 and its place) or stopped (nothing written).
#include "app/windows/confirm_dialog.h"
#include "app/windows/render_window.h"
#include "core/project/project_model.h"
#include "core/workspace/working_tree.h"
#include "render/output/output_kind.h"
#include "tests/app/modal_helper.h"
#include "tests/encoder/media_probe.h"
#include "tests/render/render_fixtures.h"
#include "tests/support/temp_tree.h"
#include "ui/message_box.h"

#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace velumo;
using velumo::test::TempTree;

namespace {

class RenderWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        working_tree::prepare(program);
        tree.writeFile(u"smxcwjj/tp_wjj/tp_wjj/tp_wjj_zuihou/w_j_zuihou.rar"_s, test::closingTemplate(30, test::kYellowPhoto));
        tree.makeFolder(u"相册"_s);
        window.setFolderOpener([this](const QString &folder) { opened << folder; });
    }

    AlbumRequest request() const
    {
        AlbumRequest r;
        r.kind = OutputKind::Dvd;
        r.videoOut = r.audioOut = tree.abs(u"相册/我的 相册.mpg"_s);
        r.shownName = u"我的 相册"_s;
        r.width = 320;
        r.height = 176;
        return r;
    }

    // Runs the window on an album of one template `frames` long; every pace line shown on
    // the way is kept, and `duringRender` runs while the frames are made.
    void run(int frames, const std::function<void()> &duringRender = {})
    {
        test::addInstance(tree, model, 1, frames, test::kRedPhoto, test::slotTemplate(frames));
        QTimer watch;
        watch.setInterval(5);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            const QString line = window.paceLine()->text();
            if (paceLines.isEmpty() || paceLines.last() != line)
                paceLines << line;
            if (duringRender)
                duringRender();
        });
        watch.start();
        window.prepare(request());
        window.exec();
    }

    TempTree tree;
    ProgramFolder program{tree.path()};
    ProjectModel model;
    ui::SkinPictures skin = ui::makeSkinPictures();
    RenderWindow window{skin, program, model, defaultTemplatePlayerFactory()};
    ui::MessageBox messages{skin};
    ConfirmDialog question{u"Form8_xunwen"_s, u"提示信息"_s, u"确定"_s, skin};
    QStringList opened;
    QStringList paceLines;
};

TEST_F(RenderWindowTest, ShowsThePaceAndSaysTheAlbumIsMadeWithItsPlace)
{
    // Long enough for the pace line to be redrawn a few times.
    run(2500);
    ASSERT_EQ(window.outcome(), RenderOutcome::Made) << window.failure().toStdString();

    // Frames done of all the album's frames, frames a second and the time left.
    static const QRegularExpression pace(u"^制作相册：(\\d+)/(\\d+) 帧  \\d+\\.\\d 帧/秒  剩余 \\d\\d:\\d\\d:\\d\\d$"_s);
    const test::ProbedFile probed = test::probeMedia(request().videoOut);
    const test::ProbedStream *video = probed.first(u"video"_s);
    ASSERT_NE(video, nullptr);
    QList<int> done;
    for (const QString &line : std::as_const(paceLines)) {
        const QRegularExpressionMatch m = pace.match(line);
        if (!m.hasMatch())
            continue;
        EXPECT_EQ(m.captured(2).toInt(), video->frames) << line.toStdString();
        done << m.captured(1).toInt();
    }
    ASSERT_GE(done.size(), 3) << paceLines.join(u'\n').toStdString();
    EXPECT_TRUE(std::is_sorted(done.begin(), done.end()));
    EXPECT_EQ(done.last(), video->frames) << "the last line counts every frame";

    QString told;
    test::answerNextQuestion([&](ConfirmDialog &asked) {
        told = asked.message();
        EXPECT_EQ(asked.confirmButton()->text(), u"打开位置"_s);
        EXPECT_EQ(asked.cancelButton()->text(), u"关闭"_s);
        return true;
    });
    window.tellOutcome(messages, question);
    EXPECT_TRUE(told.startsWith(u"相册已制作完成：\n%1\n用时 "_s.arg(QDir::toNativeSeparators(request().videoOut))))
        << told.toStdString();
    EXPECT_EQ(opened, QStringList{tree.abs(u"相册"_s)});
}

TEST_F(RenderWindowTest, AStoppedAlbumIsToldAsStoppedAndLeavesNothing)
{
    // Far longer than the second the stop takes to end it.
    run(6000, [this] {
        auto *stop = window.findChild<QPushButton *>(u"suiButton1"_s);
        if (stop->isEnabled() && window.overallProgress()->value() > window.overallProgress()->maximum() / 2 + 10)
            stop->click();
    });
    ASSERT_EQ(window.outcome(), RenderOutcome::Stopped) << window.failure().toStdString();

    QString told;
    test::answerNextMessageBox(&told);
    window.tellOutcome(messages, question);
    EXPECT_EQ(told, u"已停止制作，没有生成相册。"_s);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(QDir(tree.abs(u"相册"_s)).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

} // namespace
