/*
 * Fills the main window's three lyric parser tables from a parse: the untagged lines numbered from
 * 1, every tagged pair with its caption, tag and text, and the resulting pairs with caption and
 * text.
 */
#include "media/lrc_tables.h"

#include "core/project/form1_state.h"
#include "media/lrc_parser.h"
#include "media/lrc_text.h"

using namespace Qt::Literals::StringLiterals;

namespace velumo {

void parseLrcFile(Form1State &form1, const QString &path)
{
    // The tables are cleared before reading, so a read that throws leaves them empty.
    form1.ListView_LRC_1.clear();
    form1.ListView_LRC_2.clear();
    form1.ListView_LRC_3.clear();
    storeLrcParse(form1, parseLrcLines(readLrcFile(path).lines));
}

void storeLrcParse(Form1State &form1, const LrcParse &parse)
{
    form1.ListView_LRC_1.clear();
    form1.ListView_LRC_2.clear();
    form1.ListView_LRC_3.clear();
    int row = 0;
    for (const QString &line : parse.untaggedLines)
        form1.ListView_LRC_1.appendRow({QString::number(++row), line});
    for (const LrcPair &pair : parse.pairs)
        form1.ListView_LRC_2.appendRow({pair.caption, pair.tag, pair.text});
    for (const LrcPair &pair : parse.result)
        form1.ListView_LRC_3.appendRow({pair.caption, pair.text});
}

} // namespace velumo
