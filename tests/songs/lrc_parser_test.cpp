// The LRC parser's result table, line by line, with its deliberate order: file order, tags
// within a line right to left, metadata last.
#include "media/lrc_parser.h"

#include "core/project/form1_state.h"
#include "media/lrc_tables.h"
#include "media/lrc_time.h"
#include "media/lrc_timeline.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace velumo;

namespace {

using Rows = QList<std::pair<QString, QString>>;

// Flattens the parse's result table to caption and text pairs in table order, so each case
// compares just those two columns.
Rows resultOf(const QStringList &lines)
{
    Rows rows;
    for (const LrcPair &pair : parseLrcLines(lines).result)
        rows.append({pair.caption, pair.text});
    return rows;
}

// Prints rows as "(caption|text) " so a failing comparison shows the actual table on one line.
std::string show(const Rows &rows)
{
    QString text;
    for (const auto &[caption, lyric] : rows)
        text += u"(%1|%2) "_s.arg(caption, lyric);
    return text.toStdString();
}

} // namespace

// Every expected table opens with the parser's empty row captioned 00:00, even when nothing else
// is kept. A time tag with no text gives no row, yet [by:] still gives a metadata row with a null
// text. Unmatched brackets pair counting from the right: the [ before d meets the last ], giving d
// with text e; the next [ from the right, at the start, meets the ] after b, giving tag a]b with
// text c.
TEST(LrcParser, ResultRowsFollowTheAlgorithmsOrder)
{
    const struct
    {
        const char *what;
        QStringList lines;
        Rows expected;
    } cases[] = {
        {"one tagged line", {u"[00:12.30]你好"_s}, {{u"00:00"_s, {}}, {u"00:12.30"_s, u"你好"_s}}},
        {"two tags share the text, right to left",
         {u"[00:10.00][01:20.00]副歌"_s},
         {{u"00:00"_s, {}}, {u"01:20.00"_s, u"副歌"_s}, {u"00:10.00"_s, u"副歌"_s}}},
        {"a tag after text takes the text up to the next tag",
         {u"[00:01.00]a[00:05.00]b"_s},
         {{u"00:00"_s, {}}, {u"00:05.00"_s, u"b"_s}, {u"00:01.00"_s, u"a"_s}}},
        {"three adjacent tags", {u"[00:01.00][00:02.00][00:03.00]x"_s},
         {{u"00:00"_s, {}}, {u"00:03.00"_s, u"x"_s}, {u"00:02.00"_s, u"x"_s}, {u"00:01.00"_s, u"x"_s}}},
        {"metadata line", {u"[ti:月亮]"_s}, {{u"00:00"_s, {}}, {u"ti"_s, u"月亮"_s}}},
        {"metadata line with a trailing blank", {u"[ti:月亮] "_s}, {{u"00:00"_s, {}}, {u"ti"_s, u"月亮"_s}}},
        {"metadata comes after every time row, in file order of the kept tag lines",
         {u"[ar:歌手]"_s, u"[00:01.00]一"_s, u"[ti:歌名] "_s, u"[00:02.00]二"_s},
         {{u"00:00"_s, {}}, {u"00:01.00"_s, u"一"_s}, {u"00:02.00"_s, u"二"_s}, {u"ar"_s, u"歌手"_s},
          {u"ti"_s, u"歌名"_s}}},
        {"not sorted: the file's order stands",
         {u"[00:30.00]后"_s, u"[00:10.00]前"_s},
         {{u"00:00"_s, {}}, {u"00:30.00"_s, u"后"_s}, {u"00:10.00"_s, u"前"_s}}},
        {"other tag lines are dropped", {u"[offset:500]"_s, u"[01:02.50]"_s, u"[by:]"_s},
         {{u"00:00"_s, {}}, {u"by"_s, QString()}}},
        {"text before the first tag is dropped", {u"前奏[00:03.00]歌"_s}, {{u"00:00"_s, {}}, {u"00:03.00"_s, u"歌"_s}}},
        {"lines without brackets and empty lines give nothing", {u"纯文字"_s, QString(), u"x"_s}, {{u"00:00"_s, {}}}},
        {"a lone [ near the end is text, not a crash",
         {u"[00:04.00]a[b"_s},
         {{u"00:00"_s, {}}, {u"00:04.00"_s, u"a[b"_s}}},
        {"the last character is never looked at", {u"[00:05.00]歌["_s}, {{u"00:00"_s, {}}, {u"00:05.00"_s, u"歌["_s}}},
        {"unmatched: the n-th [ from the right pairs with the n-th ] from the right",
         {u"[a]b]c[d]e"_s},
         {{u"00:00"_s, {}}, {u"d"_s, u"e"_s}, {u"a]b"_s, u"c"_s}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const Rows rows = resultOf(c.lines);
        EXPECT_EQ(rows, c.expected) << show(rows);
    }
}

// Text before a line's first tag lands in untaggedLines, and a line with no tag at all lands there
// whole, empty ones included; the metadata-only line is the sole entry expected in tagLines.
TEST(LrcParser, UntaggedLinesKeepWhatStoodBeforeTheirFirstTag)
{
    const LrcParse parse = parseLrcLines({u"前奏[00:03.00]歌"_s, u"[ti:x]"_s, QString()});
    EXPECT_EQ(parse.untaggedLines, (QStringList{u"前奏"_s, QString()}));
    EXPECT_EQ(parse.tagLines, QStringList{u"[ti:x]"_s});
}

TEST(LrcLookup, TheLineWhoseTimeHasComeLastIsShown)
{
    Form1State form1;
    storeLrcParse(form1, parseLrcLines({u"[00:00.50]开头"_s, u"[00:07.90]乙"_s, u"[00:07.10]甲"_s,
                                        u"[00:07.10]同时"_s, u"[1:02.5]一位分钟"_s, u"[ti:歌名]"_s,
                                        u"[00:20.00][01:10.250]副歌"_s}));
    // The timeline is built from ListView_LRC_3 after storeLrcParse; the [ti:] row never shows at
    // any time checked below.
    const LrcTimeline timeline = LrcTimeline::fromResultTable(form1.ListView_LRC_3);

    // lineAt gives the text of the row whose time is the latest not after ms. [1:02.5] is 62 s +
    // 500 ms = 62500, and [01:10.250] is 70 s + 250 ms = 70250, so 副歌's second tag takes over from
    // 一位分钟 exactly at 70250.
    const struct
    {
        qint64 ms;
        std::optional<QString> line;
    } cases[] = {
        {0, QString()},           // the parser's empty first row, tagged 00:00
        {499, QString()},
        {500, u"开头"_s},         // at its own time, not at the whole second
        {7099, u"开头"_s},
        {7100, u"甲"_s},          // two lines of one time: the earlier in the file
        {7899, u"甲"_s},
        {7900, u"乙"_s},          // lines out of order in the file still come in time order
        {19999, u"乙"_s},
        {20000, u"副歌"_s},       // a line with two tags comes at both
        {62499, u"副歌"_s},
        {62500, u"一位分钟"_s},   // one-digit minutes, a one-digit fraction
        {70249, u"一位分钟"_s},
        {70250, u"副歌"_s},       // three fraction digits are milliseconds
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.ms);
        EXPECT_EQ(timeline.lineAt(c.ms), c.line);
    }
    // An empty timeline answers nullopt, unlike a parsed one, which answers an empty string before
    // its first lyric.
    EXPECT_EQ(LrcTimeline().lineAt(1000), std::nullopt) << "no lyric, no line";
}

TEST(LrcLookup, OnlyWellFormedTimeTagsAreTimes)
{
    // A colon may stand for the fraction's dot, minutes may run to three digits, and 123:00.1 is
    // 123 × 60000 + 100 = 7380100 ms. Sixty seconds, one-digit seconds, an empty or four-digit
    // fraction, four-digit minutes, a sign, trailing letters, metadata and the empty tag give no
    // time.
    const struct
    {
        const char16_t *tag;
        std::optional<qint64> ms;
    } cases[] = {
        {u"00:00", 0},        {u"01:02.50", 62500}, {u"01:02:50", 62500}, {u"123:00.1", 7380100},
        {u"ti:月亮", {}},     {u"01:60.00", {}},    {u"01:2.00", {}},     {u"01:02.", {}},
        {u"01:02.5000", {}},  {u"1234:00", {}},     {u"-1:00.00", {}},    {u"01:02.5x", {}},
        {u"offset:500", {}},  {u"", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.tag).toStdString());
        EXPECT_EQ(lrcTagTime(QStringView(c.tag)), c.ms);
    }
}

// After the second store only the second parse remains: one row in ListView_LRC_1 and
// ListView_LRC_2, and in ListView_LRC_3 the leading empty row plus c in column 1 of row 1.
TEST(LrcLookup, StoringAParseReplacesThePreviousOne)
{
    Form1State form1;
    storeLrcParse(form1, parseLrcLines({u"[00:01.00]a"_s, u"b"_s}));
    storeLrcParse(form1, parseLrcLines({u"[00:02.00]c"_s}));
    EXPECT_EQ(form1.ListView_LRC_1.rowCount(), 1);
    EXPECT_EQ(form1.ListView_LRC_2.rowCount(), 1);
    ASSERT_EQ(form1.ListView_LRC_3.rowCount(), 2);
    EXPECT_EQ(form1.ListView_LRC_3.cell(1, 1), u"c"_s);
}
