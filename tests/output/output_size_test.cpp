// The output size window's choices and the names an album gets from the save dialog.
#include "core/project/dialog_states.h"
#include "render/output/output_kind.h"
#include "render/output/output_naming.h"
#include "render/output/output_size_selection.h"
#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace velumo;

namespace {

// Converts a kind to its token as a std::string, so gtest messages and SCOPED_TRACE name the kind
// that failed.
std::string nameOf(OutputKind kind)
{
    return outputKindToken(kind).toStdString();
}

} // namespace

// Every kind's token must read back as the same kind. A text that matches no token, including
// lowercase "dvd" and an empty text, gives std::nullopt rather than a default kind.
TEST(OutputKindTest, TokensReadBackAndUnknownTextsAreNoKind)
{
    for (OutputKind kind : kOutputKinds)
        EXPECT_EQ(outputKindFromToken(outputKindToken(kind)), kind) << nameOf(kind);
    EXPECT_EQ(outputKindToken(OutputKind::PictureSequence), u"XLTP"_s);
    EXPECT_EQ(outputKindFromToken(u"dvd"), std::nullopt) << "tokens compare case-sensitively";
    EXPECT_EQ(outputKindFromToken(u""), std::nullopt);
}

// VCD's list stops at its fifth size, 1280 × 720, and the other kinds run to eight sizes ending at
// 1920 × 1080. Since index 4 is 1280 × 720 in both lists, every kind can open at that same index.
TEST(OutputSizesTest, EveryKindOffersItsListAndOpensAt1280By720)
{
    const struct
    {
        OutputKind kind;
        int count;
        QString largest;
    } cases[] = {
        {OutputKind::Vcd, 5, u"1280 × 720"_s},
        {OutputKind::Svcd, 8, u"1920 × 1080"_s},
        {OutputKind::Dvd, 8, u"1920 × 1080"_s},
        {OutputKind::Avi, 8, u"1920 × 1080"_s},
        {OutputKind::PictureSequence, 8, u"1920 × 1080"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(nameOf(c.kind));
        const QStringList texts = sizeChoiceTexts(c.kind);
        // ASSERT rather than EXPECT, so a list of the wrong length ends this case before first()
        // and last() are read.
        ASSERT_EQ(texts.size(), c.count);
        EXPECT_EQ(texts.first(), u"320 × 176"_s);
        EXPECT_EQ(texts.last(), c.largest);

        const OutputSizeSelection selection(c.kind);
        EXPECT_EQ(selection.sizeIndex(), 4);
        EXPECT_EQ(selection.shownSize(), u"1280 × 720"_s);
        EXPECT_EQ(selection.size(), (OutputSize{1280, 720}));
        // writeTo copies the chosen width and height into the window state's two edits as decimal
        // text.
        Form39State state;
        selection.writeTo(state);
        EXPECT_EQ(state.Edit_chicun_width.text(), u"1280"_s);
        EXPECT_EQ(state.Edit_chicun_height.text(), u"720"_s);
    }
    // The whole DVD list fixes the order of the sizes and their exact text, including the "×" sign
    // between the numbers.
    EXPECT_EQ(sizeChoiceTexts(OutputKind::Dvd),
              (QStringList{u"320 × 176"_s, u"464 × 256"_s, u"640 × 368"_s, u"800 × 480"_s, u"1280 × 720"_s,
                           u"1440 × 816"_s, u"1600 × 896"_s, u"1920 × 1080"_s}));
}

// Index 7 is DVD's last size. Any index outside the list is ignored, so the earlier choice stays
// in place.
TEST(OutputSizeSelectionTest, ChoosingASizeSetsTheChosenWidthAndHeight)
{
    OutputSizeSelection dvd(OutputKind::Dvd);
    dvd.chooseSize(7);
    EXPECT_EQ(dvd.shownSize(), u"1920 × 1080"_s);
    EXPECT_EQ(dvd.shownKind(), u"DVD"_s);
    Form39State state;
    dvd.writeTo(state);
    EXPECT_EQ(state.Edit_chicun_width.text(), u"1920"_s);
    EXPECT_EQ(state.Edit_chicun_height.text(), u"1080"_s);

    // A drop-down being cleared reports -1; nothing past the list exists.
    for (int outside : {-1, 8, 100}) {
        dvd.chooseSize(outside);
        EXPECT_EQ(dvd.sizeIndex(), 7) << outside;
    }
    OutputSizeSelection vcd(OutputKind::Vcd);
    // A VCD has indexes 0 to 4 only, so 5 is ignored and the selection keeps its opening size of
    // 1280 × 720.
    vcd.chooseSize(5);
    EXPECT_EQ(vcd.shownSize(), u"1280 × 720"_s) << "a VCD has no sixth size";
    vcd.chooseSize(0);
    EXPECT_EQ(vcd.size(), (OutputSize{320, 176}));
}

// A picture sequence gets the wider window, 730 against 660, and shows its picture format in place
// of the kind's token. Choosing a size puts the format back to JPG, so index 1 (BMP) is lost after
// chooseSize(2).
TEST(OutputSizeSelectionTest, PictureSequenceShowsItsFormatWhichASizeChangeResets)
{
    OutputSizeSelection sequence(OutputKind::PictureSequence);
    EXPECT_TRUE(sequence.offersPictureFormats());
    EXPECT_EQ(sequence.windowWidth(), 730);
    EXPECT_EQ(sequence.shownKind(), u"JPG"_s);

    sequence.chooseFormat(1);
    EXPECT_EQ(sequence.shownKind(), u"BMP"_s);
    EXPECT_EQ(sequence.pictureFormat(), u"BMP"_s);
    sequence.chooseSize(2);
    EXPECT_EQ(sequence.shownKind(), u"JPG"_s);
    EXPECT_EQ(sequence.shownSize(), u"640 × 368"_s);

    sequence.chooseFormat(3);
    sequence.chooseSize(7);
    sequence.chooseFormat(3);
    // restoreDefault brings back both the opening size, 1280 × 720, and JPG, whatever size and
    // format were chosen before it.
    sequence.restoreDefault();
    EXPECT_EQ(sequence.shownSize(), u"1280 × 720"_s);
    EXPECT_EQ(sequence.shownKind(), u"JPG"_s);

    // After restoreDefault the format is JPG. Index 4 is past the four formats, so the format
    // stays JPG.
    sequence.chooseFormat(4);
    EXPECT_EQ(sequence.pictureFormat(), u"JPG"_s) << "there are four formats";
}

// For video kinds chooseFormat has no effect: the picture format stays empty and the shown kind
// stays the kind's token.
TEST(OutputSizeSelectionTest, OtherKindsHaveNoPictureFormat)
{
    for (OutputKind kind : {OutputKind::Vcd, OutputKind::Svcd, OutputKind::Dvd, OutputKind::Avi}) {
        SCOPED_TRACE(nameOf(kind));
        OutputSizeSelection selection(kind);
        selection.chooseFormat(2);
        EXPECT_FALSE(selection.offersPictureFormats());
        EXPECT_EQ(selection.windowWidth(), 660);
        EXPECT_EQ(selection.pictureFormat(), QString());
        EXPECT_EQ(selection.shownKind(), outputKindToken(kind));
    }
}

TEST(OutputNamingTest, EveryKindGetsItsFilterOutputPathAndShownName)
{
    const struct
    {
        OutputKind kind;
        // Picture format index to choose; only the picture sequence rows use a non-zero one, and
        // index 3 gives PCX.
        int format;
        QString chosen;
        QString filter;
        QString output;
        QString shown;
    } cases[] = {
        {OutputKind::Vcd, 0, u"/home/u/视频/海边"_s, u"VCD 格式相册 (*.mpg)"_s, u"/home/u/视频/海边.mpg"_s, u"海边"_s},
        {OutputKind::Svcd, 0, u"/a/album"_s, u"SVCD 格式相册 (*.mpg)"_s, u"/a/album.mpg"_s, u"album"_s},
        // A name typed with the kind's extension keeps it once, in the case it was typed.
        {OutputKind::Dvd, 0, u"/a/album.mpg"_s, u"DVD 格式相册 (*.mpg)"_s, u"/a/album.mpg"_s, u"album"_s},
        {OutputKind::Vcd, 0, u"/a/旅行.MPG"_s, u"VCD 格式相册 (*.mpg)"_s, u"/a/旅行.MPG"_s, u"旅行"_s},
        {OutputKind::Avi, 0, u"/a/clip.avi"_s, u"AVI 格式相册 (*.avi)"_s, u"/a/clip.avi"_s, u"clip"_s},
        // Another kind's extension is part of the name.
        {OutputKind::Avi, 0, u"/a/album.mpg"_s, u"AVI 格式相册 (*.avi)"_s, u"/a/album.mpg.avi"_s, u"album.mpg"_s},
        {OutputKind::Dvd, 0, u"/a/v1.5"_s, u"DVD 格式相册 (*.mpg)"_s, u"/a/v1.5.mpg"_s, u"v1.5"_s},
        {OutputKind::Avi, 0, u"/a/b c/假期 2024"_s, u"AVI 格式相册 (*.avi)"_s, u"/a/b c/假期 2024.avi"_s,
         u"假期 2024"_s},
        {OutputKind::PictureSequence, 0, u"/a/frames"_s, u"生成 JPG 序列图片 (*.JPG)"_s, u"/a/frames/01.JPG"_s,
         u"frames"_s},
        {OutputKind::PictureSequence, 3, u"/a/序列/"_s, u"生成 PCX 序列图片 (*.PCX)"_s, u"/a/序列/01.PCX"_s,
         u"序列"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.chosen.toStdString());
        OutputSizeSelection selection(c.kind);
        // Size 3 (800 × 480) moves the selection away from its opening size, so the request's
        // width and height are checked against a choice and not a default.
        selection.chooseSize(3);
        selection.chooseFormat(c.format);

        EXPECT_EQ(saveFilter(c.kind, selection.pictureFormat()).dialogFilter(), c.filter);
        // A video name gets the kind's extension unless it already ends with it in any letter
        // case. For a picture sequence the chosen path is a folder, and the output is its first
        // picture, 01.<FORMAT>; a trailing slash does not change the shown name.
        const AlbumRequest request = albumRequest(selection, c.chosen);
        EXPECT_EQ(request.kind, c.kind);
        EXPECT_EQ(request.videoOut, c.output);
        // Video and audio go to the same path for every kind in this table.
        EXPECT_EQ(request.audioOut, c.output);
        EXPECT_EQ(request.shownName, c.shown);
        EXPECT_EQ(OutputSize({request.width, request.height}), selection.size());
        EXPECT_EQ(request.pictureFormat, selection.pictureFormat());
    }
}
