/*
 * Turns Form1State into the display texts of the summary: the counts come from the row counts of
 * the import, label and image tables, and three settings tokens become shown labels through pick,
 * which gives an empty text for a token it does not know. nextTickerTop moves the help ticker one
 * pixel up per call and sends it back to kTickerRestartTop once the text has fully left the top.
 */
#include "app/panels/summary_texts.h"

#include "core/project/form1_state.h"

using namespace Qt::Literals::StringLiterals;

namespace velumo {

namespace {

// Compares the token with first before second, so if both are the same text the first label wins.
QString pick(const QString &token, const QString &first, const QString &firstText, const QString &second,
             const QString &secondText)
{
    if (token == first)
        return firstText;
    if (token == second)
        return secondText;
    return QString();
}

} // namespace

SummaryTexts summaryTexts(const Form1State &form1)
{
    SummaryTexts texts;
    texts.photoCount = QString::number(form1.ListView_daoruxiangpian.rowCount());
    texts.musicCount = QString::number(form1.ListView_daoru_yinyue.rowCount());
    texts.lyricCount = QString::number(form1.ListView_daoru_LRC.rowCount());
    texts.quality = pick(form1.Edit_huanmian_zhiliang.text(), u"yiban_huazhi"_s, u"一般画质"_s,
                         u"gaoqing_huazhi"_s, u"高清画质"_s);
    texts.tvStandard = pick(form1.Edit_VCDSVCDDVD_zhishi.text(), u"PAL"_s, u"PAL制式"_s, u"NTSC"_s, u"NTSC制式"_s);
    texts.albumLength = pick(form1.Edit_tongbu_shezhi.text(), u"sui_zhaopian_tongbu"_s, u"相片为准"_s,
                             u"sui_yinyue_tongbu"_s, u"音乐为准"_s);
    texts.textEffects = QString::number(form1.ListView_Label.rowCount());
    texts.pictureEffects = QString::number(form1.ListView_Image.rowCount());
    return texts;
}

int nextTickerTop(int top, int textHeight)
{
    --top;
    // Example with textHeight 20: top 0 gives -1, since -1 + 20 is not below zero; top -20 gives
    // -21 + 20 = -1, so it restarts at kTickerRestartTop.
    return top + textHeight < 0 ? kTickerRestartTop : top;
}

} // namespace velumo
