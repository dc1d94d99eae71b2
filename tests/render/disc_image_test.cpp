// The DVD disc image made beside a DVD album, read back the way a DVD player reads it: the
// image's file systems, the title's video, the navigation packs and the disc's information
// files, byte by byte, with xorriso and ffprobe doing the unpacking.

#include "render/album_session.h"

#include "core/project/project_model.h"
#include "core/workspace/working_tree.h"
#include "render/disc/disc_image_files.h"
#include "render/disc/disc_image_maker.h"
#include "render/encoder/ffmpeg_mcl.h"
#include "tests/encoder/media_probe.h"
#include "tests/render/render_fixtures.h"
#include "tests/support/qt_printers.h"
#include "tests/support/temp_tree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace Qt::Literals::StringLiterals;
using namespace velumo;
using velumo::test::TempTree;

namespace {

constexpr int kTemplates = 11;
constexpr int kDiscTemplateFrames = 20;
constexpr int kSector = 2048;

quint32 bigEndian32(const QByteArray &bytes, qsizetype at)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData() + at);
    return quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | quint32(p[3]);
}

quint16 bigEndian16(const QByteArray &bytes, qsizetype at)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData() + at);
    return quint16(p[0] << 8 | p[1]);
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Puts `script` first on PATH as `name` for the life of the object.
class ToolOnPath
{
public:
    ToolOnPath(TempTree &tree, const QString &name, const QByteArray &script)
        : m_saved(qgetenv("PATH"))
    {
        tree.writeFile(u"fake-tools/"_s + name, script);
        QFile::setPermissions(tree.abs(u"fake-tools/"_s + name), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", tree.abs(u"fake-tools"_s).toLocal8Bit() + ':' + m_saved);
    }
    ~ToolOnPath() { qputenv("PATH", m_saved); }

private:
    QByteArray m_saved;
};

class DiscImageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        working_tree::prepare(program);
        tree.writeFile(u"smxcwjj/tp_wjj/tp_wjj/tp_wjj_zuihou/w_j_zuihou.rar"_s, test::closingTemplate(30, Qt::yellow));
        for (int n = 1; n <= kTemplates; ++n)
            test::addInstance(tree, model, n, kDiscTemplateFrames, QColor::fromHsv(n * 30, 200, 220), test::slotTemplate(kDiscTemplateFrames));
        const QString song = tree.abs(u"歌曲.mp3"_s);
        test::makeTone(song, 12, 44100, 2);
        model.form1.ListView_daoru_yinyue.appendRow(
            {u"1"_s, u"歌曲"_s, u".mp3"_s, song, u"00:00:12"_s, u"300"_s, u"wu"_s, u"wu"_s, u"wu"_s});
        tree.makeFolder(u"相册"_s);
    }

    AlbumRequest dvdWithImage() const
    {
        AlbumRequest request;
        request.kind = OutputKind::Dvd;
        request.videoOut = request.audioOut = tree.abs(u"相册/我的 相册.mpg"_s);
        request.shownName = u"我的 相册"_s;
        request.width = 320;
        request.height = 176;
        request.dvdImage = true;
        return request;
    }

    QString image() const { return tree.abs(u"相册/我的 相册.iso"_s); }

    QStringList albumFolder() const
    {
        return QDir(tree.abs(u"相册"_s)).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                                   QDir::Name);
    }

    // Runs the album; the disc image's problem, empty when it was made.
    QString run(AlbumSessionHooks hooks = {})
    {
        AlbumSession session(program, model, defaultTemplatePlayerFactory(), library, hooks);
        session.run(dvdWithImage());
        return session.discImageProblem();
    }

    TempTree tree;
    ProgramFolder program{tree.path()};
    ProjectModel model;
    FfmpegMcl library;
};

// What a DVD player expects of each television standard's disc.
struct DiscStandard
{
    const char *token; // Edit_VCDSVCDDVD_zhishi
    QByteArray video;  // ffprobe's compact line for the title's video
    QByteArray audio;
    int gop;
    int ifoStandard; // the title set's video attribute: 0 NTSC, 1 PAL
};

void PrintTo(const DiscStandard &standard, std::ostream *os)
{
    *os << standard.token;
}

class DiscStandardTest : public DiscImageTest, public ::testing::WithParamInterface<DiscStandard>
{
};

INSTANTIATE_TEST_SUITE_P(
    Standards, DiscStandardTest,
    ::testing::Values(
        DiscStandard{"PAL",
                     "codec_name=mpeg2video|codec_type=video|width=720|height=576|sample_aspect_ratio=64:45|"
                     "display_aspect_ratio=16:9|r_frame_rate=25/1",
                     "codec_name=mp2|codec_type=audio|sample_rate=48000", 15, 1},
        DiscStandard{"NTSC",
                     "codec_name=mpeg2video|codec_type=video|width=720|height=480|sample_aspect_ratio=32:27|"
                     "display_aspect_ratio=16:9|r_frame_rate=30000/1001",
                     "codec_name=ac3|codec_type=audio|sample_rate=48000", 18, 0}),
    [](const ::testing::TestParamInfo<DiscStandard> &param) { return std::string(param.param.token); });

TEST_P(DiscStandardTest, TheImageIsADvdVideoDiscThatPlaysTheAlbumAtOnceWithAChapterEveryFiveTemplates)
{
    const DiscStandard &standard = GetParam();
    model.form1.Edit_VCDSVCDDVD_zhishi.setText(QString::fromLatin1(standard.token));
    QList<int> progress;
    AlbumSessionHooks hooks;
    hooks.discImageProgress = [&progress](int percent) { progress << percent; };
    ASSERT_EQ(run(hooks), QString());

    // Beside the album: the image, and nothing of the work that made it.
    EXPECT_EQ(albumFolder(), QStringList({u"我的 相册.iso"_s, u"我的 相册.mpg"_s}));
    ASSERT_FALSE(progress.isEmpty());
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(progress.last(), 100);

    // A UDF bridge: ISO 9660's descriptor at sector 16, UDF's recognition sequence after it.
    const QByteArray iso = readAll(image());
    ASSERT_GT(iso.size(), 20 * kSector);
    EXPECT_EQ(iso.mid(16 * kSector + 1, 5), "CD001");
    EXPECT_TRUE(iso.mid(17 * kSector, 4 * kSector).contains("NSR02")) << "no UDF 1.02 descriptor";

    const QString listing = QString::fromUtf8(
        test::runTool(u"xorriso"_s, {u"-indev"_s, image(), u"-find"_s, u"/"_s, u"-type"_s, u"f"_s}));
    for (const QString &file : {u"'/VIDEO_TS/VIDEO_TS.IFO'"_s, u"'/VIDEO_TS/VTS_01_0.IFO'"_s, u"'/VIDEO_TS/VTS_01_1.VOB'"_s})
        EXPECT_TRUE(listing.contains(file)) << file.toStdString() << " missing from\n" << listing.toStdString();
    const QString unpacked = tree.abs(u"unpacked"_s);
    test::runTool(u"xorriso"_s, {u"-osirrox"_s, u"on"_s, u"-indev"_s, image(), u"-extract"_s, u"/VIDEO_TS"_s, unpacked});
    const QString vob = unpacked + u"/VTS_01_1.VOB"_s;

    // The title at the standard's disc size with 16:9 pixels, MPEG-2, 48 kHz sound.
    const QByteArray streams = test::runTool(
        u"ffprobe"_s, {u"-v"_s, u"error"_s, u"-show_entries"_s,
                       u"stream=codec_type,codec_name,width,height,sample_aspect_ratio,display_aspect_ratio,r_frame_rate,sample_rate"_s,
                       u"-of"_s, u"compact"_s, vob});
    EXPECT_TRUE(streams.contains(standard.video)) << streams.toStdString();
    EXPECT_TRUE(streams.contains(standard.audio)) << streams.toStdString();

    // I-frames on the GOP grid and only there, each GOP closed.
    QStringList types;
    const QString frames = QString::fromLatin1(test::runTool(
        u"ffprobe"_s, {u"-v"_s, u"error"_s, u"-select_streams"_s, u"v"_s, u"-show_entries"_s, u"frame=pict_type"_s, u"-of"_s, u"compact"_s, vob}));
    for (auto it = QRegularExpression(u"pict_type=(\\w)"_s).globalMatch(frames); it.hasNext();)
        types << it.next().captured(1);
    ASSERT_GE(types.size(), kTemplates * kDiscTemplateFrames);
    for (qsizetype n = 0; n < types.size(); ++n)
        EXPECT_EQ(types.at(n) == u"I"_s, n % standard.gop == 0) << "frame " << n << " is " << types.at(n).toStdString();
    const QByteArray title = readAll(vob);
    int gops = 0;
    for (qsizetype at = title.indexOf(QByteArray("\0\0\1\xB8", 4)); at >= 0;
         at = title.indexOf(QByteArray("\0\0\1\xB8", 4), at + 4)) {
        ++gops;
        EXPECT_TRUE(quint8(title.at(at + 7)) & 0x40) << "an open GOP at byte " << at;
    }
    EXPECT_EQ(gops, (types.size() + standard.gop - 1) / standard.gop);

    // Navigation packs filled in: each knows its own sector and the span of its VOBU.
    int navigationPacks = 0;
    for (qsizetype sector = 0; sector < title.size() / kSector; ++sector) {
        const qsizetype at = sector * kSector;
        const qsizetype pci = title.indexOf(QByteArray("\0\0\1\xBF\x03\xD4\x00", 7), at);
        if (pci < 0 || pci >= at + 64)
            continue;
        ++navigationPacks;
        const qsizetype pciData = pci + 7;
        EXPECT_EQ(bigEndian32(title, pciData), quint32(sector)) << "PCI of sector " << sector;
        EXPECT_GT(bigEndian32(title, pciData + 16), bigEndian32(title, pciData + 12)) << "VOBU times of sector " << sector;
        const qsizetype dsiData = pci + 6 + 0x3D4 + 7;
        ASSERT_EQ(title.mid(dsiData - 7, 7), QByteArray("\0\0\1\xBF\x03\xFA\x01", 7)) << "DSI of sector " << sector;
        EXPECT_EQ(bigEndian32(title, dsiData + 4), quint32(sector)) << "DSI of sector " << sector;
        EXPECT_GT(bigEndian32(title, dsiData + 8), 0u) << "VOBU end of sector " << sector;
    }
    EXPECT_EQ(navigationPacks, gops);

    // The title set: MPEG-2 16:9 of the standard, one title of three chapters (templates 1, 6 and 11).
    const QByteArray vts = readAll(unpacked + u"/VTS_01_0.IFO"_s);
    ASSERT_TRUE(vts.startsWith("DVDVIDEO-VTS"));
    const quint8 video = quint8(vts.at(0x200));
    EXPECT_EQ(video >> 6, 1) << "MPEG-2";
    EXPECT_EQ((video >> 4) & 3, standard.ifoStandard) << "television standard";
    EXPECT_EQ((video >> 2) & 3, 3) << "16:9";
    const qsizetype parts = qsizetype(bigEndian32(vts, 0xC8)) * kSector;
    ASSERT_EQ(bigEndian16(vts, parts), 1) << "titles";
    const quint32 end = bigEndian32(vts, parts + 4);
    const quint32 firstTitle = bigEndian32(vts, parts + 8);
    EXPECT_EQ((end + 1 - firstTitle) / 4, 3u) << "chapters";

    // The disc's first-play program jumps straight to title 1: no menu to pass.
    const QByteArray vmg = readAll(unpacked + u"/VIDEO_TS.IFO"_s);
    ASSERT_TRUE(vmg.startsWith("DVDVIDEO-VMG"));
    const qsizetype firstPlay = bigEndian32(vmg, 0x84);
    const qsizetype commands = firstPlay + bigEndian16(vmg, firstPlay + 0xE4);
    ASSERT_GE(bigEndian16(vmg, commands), 1) << "pre-commands";
    EXPECT_EQ(vmg.mid(commands + 8, 8), QByteArray("\x30\x02\x00\x00\x00\x01\x00\x00", 8)) << "JumpTT 1";

    // What the title shows: the album's frames, stretched to the disc's shape (both written
    // with the same frame cadence, so frame n of one is frame n of the other).
    const QImage disc = test::decodeFrame(vob, 40);
    const QImage album = test::decodeFrame(tree.abs(u"相册/我的 相册.mpg"_s), 40);
    EXPECT_LT(test::meanDifference(disc.scaled(album.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation), album), 8);
}

TEST_F(DiscImageTest, AnAuthoringToolThatFailsLeavesTheAlbumAndNoDiscFiles)
{
    const ToolOnPath broken(tree, u"dvdauthor"_s, "#!/bin/sh\necho 'ERR:  no video' >&2\nexit 1\n");
    QStringList log;
    AlbumSessionHooks hooks;
    hooks.conversion.log = [&log](const QString &line) { log << line; };
    const QString problem = run(hooks);
    EXPECT_TRUE(problem.contains(u"dvdauthor"_s)) << problem.toStdString();
    EXPECT_TRUE(problem.contains(u"相册文件已经制作完成"_s)) << problem.toStdString();
    EXPECT_TRUE(log.join(u'\n').contains(u"dvdauthor: ERR:  no video"_s)) << log.join(u'\n').toStdString();
    EXPECT_EQ(albumFolder(), QStringList({u"我的 相册.mpg"_s}));
}

TEST_F(DiscImageTest, StoppingWhileTheImageIsMadeKeepsTheAlbumAndEndsTheToolAtOnce)
{
    const ToolOnPath slow(tree, u"dvdauthor"_s, "#!/bin/sh\nexec sleep 600\n");
    AlbumSession *running = nullptr;
    AlbumSessionHooks hooks;
    int waits = 0;
    hooks.conversion.processEvents = [&] {
        if (running->isMakingDiscImage() && ++waits == 3)
            running->stop();
    };
    AlbumSession session(program, model, defaultTemplatePlayerFactory(), library, hooks);
    running = &session;
    session.run(dvdWithImage());
    EXPECT_EQ(waits, 3);
    EXPECT_TRUE(session.discImageProblem().contains(u"已停止"_s)) << session.discImageProblem().toStdString();
    EXPECT_EQ(albumFolder(), QStringList({u"我的 相册.mpg"_s}));
}

// A DVD program stream of some `megabytes`: a few seconds of real video and sound, then
// padding packs (the stream's own filler) up to the size, made in moments.
void writePaddedTitle(const QString &path, int megabytes)
{
    test::runTool(u"ffmpeg"_s, {u"-v"_s, u"error"_s, u"-f"_s, u"lavfi"_s, u"-i"_s, u"testsrc=size=352x288:rate=25"_s,
                                u"-f"_s, u"lavfi"_s, u"-i"_s, u"sine"_s, u"-t"_s, u"3"_s, u"-target"_s, u"pal-dvd"_s,
                                u"-s"_s, u"352x288"_s, u"-y"_s, path});
    QFile title(path);
    ASSERT_TRUE(title.open(QIODevice::ReadWrite));
    const QByteArray stream = title.readAll();
    ASSERT_EQ(stream.size() % kSector, 0);
    // Each padding pack repeats the last pack's header, then one padding packet fills the sector.
    const qsizetype last = stream.lastIndexOf(QByteArray("\0\0\1\xBA", 4));
    ASSERT_GE(last, 0);
    const QByteArray header = stream.mid(last, 14 + (quint8(stream.at(last + 13)) & 7));
    const int fill = kSector - int(header.size()) - 6;
    const QByteArray pack = header + QByteArray("\0\0\1\xBE", 4) + char(fill >> 8) + char(fill & 0xFF) + QByteArray(fill, '\xFF');
    ASSERT_EQ(pack.size(), kSector);
    for (qint64 size = stream.size(); size < qint64(megabytes) * 1024 * 1024; size += kSector)
        title.write(pack);
}

// The second half of the bar belongs to writing the image, which takes a while for a disc of
// real size: the bar moves while the image tool writes, not only when it has ended.
TEST(DiscImageProgressTest, TheBarMovesWhileTheImageIsWritten)
{
    TempTree tree;
    tree.makeFolder(u"相册"_s);
    DiscImageFiles files(tree.abs(u"相册/相册.mpg"_s));
    // Five thousand sectors (10 MB) written between two of the image tool's reports.
    writePaddedTitle(files.inScratch(DiscImageFiles::titleName()), 24);
    QList<int> progress;
    DiscImageMaker maker({{}, [&progress](int percent) { progress << percent; }, {}});
    ASSERT_TRUE(maker.make(files, {DiscImageFiles::titleName(), false, {0}}, u"ALBUM"_s));

    EXPECT_GT(QFileInfo(files.inScratch(DiscImageFiles::stagedImageName())).size(), 24 * 1024 * 1024);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end())) << ::testing::PrintToString(std::vector<int>(progress.begin(), progress.end()));
    EXPECT_EQ(progress.last(), 100);
    EXPECT_TRUE(std::any_of(progress.begin(), progress.end(), [](int percent) { return percent > 50 && percent < 100; }))
        << "the image step reported only its end: " << ::testing::PrintToString(std::vector<int>(progress.begin(), progress.end()));
}

} // namespace
