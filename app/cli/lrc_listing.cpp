/*
 * Lists an LRC file's timeline as the program reads it. parseLrcFile fills a fresh Form1State, and
 * each row of ListView_LRC_3 becomes its caption and cell 1, separated by a tab.
 */
#include "app/cli/lrc_listing.h"

#include "app/cli/table_dump.h"
#include "core/base/failure.h"
#include "core/project/form1_state.h"
#include "media/lrc_tables.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace velumo::cli {

QStringList lrcTimeline(const QString &path)
{
    // A missing path or a folder is refused before parsing, with the path shown in native
    // separators.
    if (!QFileInfo(path).isFile())
        throw Failure(u"找不到歌词文件：%1"_s.arg(QDir::toNativeSeparators(path)));
    Form1State form1;
    parseLrcFile(form1, path);
    const StringTable &result = form1.ListView_LRC_3;
    QStringList lines;
    for (int row = 0; row < result.rowCount(); ++row)
        lines << dumpCell(result.caption(row)) + u'\t' + dumpCell(result.cell(row, 1));
    return lines;
}

} // namespace velumo::cli
