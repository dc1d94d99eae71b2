/*
 * Turns the karaoke.add lines of a script into KscLine records. parseKscLines skips every other
 * line and gives each match a LineParser that carries the file name and 1-based file line, so
 * every refusal names its place. parse splits the fields, derives the clock seconds, wipe start,
 * side and durations, then pairs units with durations by index; any refusal throws, so a script
 * comes back whole or not at all.
 */
#include "lyrics/ksc_parser.h"

#include "core/base/ascii_digits.h"
#include "core/base/clock_text.h"
#include "core/base/failure.h"
#include "lyrics/ksc_fields.h"
#include "lyrics/ksc_units.h"

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace velumo {

namespace {

constexpr int kFieldCount = 4;
// A unit of 9,999,999 ms is close to three hours; longer is no duration.
constexpr qsizetype kMaxDurationDigits = 7;

class LineParser
{
public:
    LineParser(const QString &fileName, int fileLine)
        : m_fileName(fileName)
        , m_fileLine(fileLine)
    {
    }

    KscLine parse(const QString &line, int index) const
    {
        // The length check comes first, so an oversized line is refused before any field splitting
        // or unit scanning is done on it.
        if (line.size() > kMaxKscLineLength)
            fail(u"超过%1个字符"_s.arg(kMaxKscLineLength));
        const QStringList fields = kscQuotedFields(line, kFieldCount);
        if (fields.size() < kFieldCount)
            fail(u"的karaoke.add不足四项（开始时间、结束时间、歌词、歌词速度）"_s);

        KscLine result;
        result.fileLine = m_fileLine;
        result.start = fields[0];
        result.end = fields[1];
        result.text = fields[2];
        result.durations = fields[3];
        // Example: start "00:19.171" gives 19, so the line appears at 18; end "00:22.525" gives
        // 22, so it hides at 23.
        result.appearSecond = seconds(result.start, u"开始时间"_s) - 1;
        result.hideSecond = seconds(result.end, u"结束时间"_s) + 1;
        // left(5) keeps the minutes and seconds: "00:19.171" gives "00:19".
        result.wipeStart = result.start.left(5);
        // index counts karaoke.add lines only, so other lines in between do not change the A/B
        // alternation.
        result.side = index % 2 == 0 ? KscSide::A : KscSide::B;
        result.durationList = durations(result.durations);

        const QStringList texts = kscUnitTexts(result.text);
        if (texts.size() > kMaxKscUnits)
            fail(u"的歌词超过%1个字，无法使用"_s.arg(kMaxKscUnits));
        for (qsizetype k = 0; k < texts.size(); ++k) {
            KscUnit unit{texts[k]};
            // Durations past the last unit are never read here but stay in durationList.
            if (k < result.durationList.size()) {
                unit.ms = result.durationList[k].ms;
                unit.frames = result.durationList[k].frames;
            }
            result.units.append(unit);
            result.processed += unit.text;
        }
        return result;
    }

    [[noreturn]] void fail(const QString &what) const
    {
        throw Failure(u"卡拉OK歌词文件“%1”第%2行%3。"_s.arg(m_fileName, QString::number(m_fileLine), what));
    }

private:
    int seconds(const QString &time, const QString &which) const
    {
        // Whole seconds of a start or end time: minutes from characters 1–2, seconds from 4–5.
        const std::optional<int> value = leadingClockSeconds(time);
        if (!value)
            fail(u"的%1“%2”不是正确的时间（应为 00:19.171 这样的分:秒）"_s.arg(which, time));
        return *value;
    }

    QList<KscDuration> durations(const QString &field) const
    {
        QList<KscDuration> list;
        if (field.trimmed().isEmpty())
            return list;
        const QStringList pieces = field.split(u',');
        // The pieces are counted before any is checked, so an over-long list fails on its size
        // alone.
        if (pieces.size() > kMaxKscUnits)
            fail(u"的歌词速度超过%1项，无法使用"_s.arg(kMaxKscUnits));
        for (const QString &piece : pieces) {
            const QString digits = piece.trimmed();
            // At most seven digits keep toInt within int; the piece stored as written keeps its
            // surrounding spaces.
            if (digits.size() > kMaxDurationDigits || !isAsciiDigits(digits))
                fail(u"的歌词速度“%1”不是毫秒数"_s.arg(piece));
            const int ms = digits.toInt();
            list.append(KscDuration{piece, ms, kscFramesOf(ms)});
        }
        return list;
    }

    QString m_fileName;
    int m_fileLine;
};

} // namespace

KscScript parseKscLines(const QStringList &lines, const QString &fileName)
{
    static const QString kAdd = u"karaoke.add"_s;
    KscScript script;
    script.fileName = fileName;
    script.rawLines = lines;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines[i];
        if (!line.startsWith(kAdd))
            continue;
        const LineParser parser(fileName, int(i + 1));
        // The check runs before the append, so the limit itself is reached, but the next
        // karaoke.add line throws and is named in the message.
        if (script.lines.size() == kMaxKscLines)
            parser.fail(u"：karaoke.add超过%1行，无法使用"_s.arg(kMaxKscLines));
        script.lines.append(parser.parse(line, int(script.lines.size())));
    }
    return script;
}

} // namespace velumo
