/*
 * Builds the rows of the editor's caption list from the working table and edits that table by
 * deleting rows, reordering them after a drag, or copying it whole into another table. Deleting
 * and dragging first clean the given row numbers, so later steps get sorted, distinct indices
 * inside the table. A drag is worked out as a new order of old row indices, and the table is
 * rewritten only when that order differs from the current one.
 */
#include "effects/effect_list.h"

#include "core/project/caption_columns.h"
#include "core/tables/string_table.h"
#include "effects/text_effect.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace velumo {

namespace {

using namespace caption_col;

// Shows the display word only when the stored cell is exactly the style's token; "0" or any other
// value shows "无".
QString styleCell(const QString &cell, const QString &token, const QString &shown)
{
    return cell == token ? shown : u"无"_s;
}

// Valid, sorted, without repeats.
QList<int> cleanRows(QList<int> rows, int rowCount)
{
    rows.removeIf([rowCount](int row) { return row < 0 || row >= rowCount; });
    std::sort(rows.begin(), rows.end());
    // std::unique drops only adjacent repeats, so the sort must come first.
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

} // namespace

QStringList effectListHeaders()
{
    return {u"文字内容"_s, u"开始时间"_s, u"文字特效名称"_s, u"字体颜色"_s,  u"字体名称"_s,
            u"字体大小"_s, u"粗体字型"_s, u"斜体字型"_s,     u"下划线字型"_s, u"字体颜色(数字)"_s};
}

QList<QStringList> effectListRows(const StringTable &table)
{
    QList<QStringList> rows;
    for (int r = 0; r < table.rowCount(); ++r) {
        rows.append({table.caption(r), table.cell(r, Start), table.cell(r, Name), table.cell(r, ColourName),
                     table.cell(r, Font), table.cell(r, Size),
                     styleCell(table.cell(r, Bold), u"cuti"_s, u"粗体"_s),
                     styleCell(table.cell(r, Italic), u"xieti"_s, u"斜体"_s),
                     styleCell(table.cell(r, Underline), u"xiahuaxian"_s, u"下划线"_s),
                     table.cell(r, ColourNumber)});
    }
    return rows;
}

std::optional<QString> deleteEffects(StringTable &table, QList<int> rows)
{
    // Checked before cleaning, so rows that are given but all lie outside the table give no
    // message and remove nothing.
    if (rows.isEmpty())
        return u"没有选中已添加的特效！"_s;
    rows = cleanRows(std::move(rows), table.rowCount());
    // Deleting from the highest index down keeps the lower indices still to delete pointing at the
    // same rows.
    for (auto row = rows.crbegin(); row != rows.crend(); ++row)
        table.deleteRow(*row);
    return std::nullopt;
}

QList<int> draggedOrder(int rowCount, QList<int> selected, int source, int target)
{
    QList<int> order;
    for (int r = 0; r < rowCount; ++r)
        order.append(r);
    selected = cleanRows(std::move(selected), rowCount);
    const int n = int(selected.size());
    // The identity order is returned when nothing or everything is selected, when the target is
    // negative, or when the drop is on the row the drag began on.
    if (n == 0 || n == rowCount || target < 0 || (target < rowCount && target == source))
        return order;

    QList<int> rest;
    for (int r = 0; r < rowCount; ++r) {
        if (!selected.contains(r))
            rest.append(r);
    }
    int insertAt = int(rest.size());
    // Example with 5 rows: selecting {1,2} and dragging from 1 onto 4 leaves rest {0,3,4} with
    // insertAt 4−2 = 2, giving {0,3,1,2,4}. Selecting {3} and dragging from 3 onto 1 gives
    // insertAt 1 and the same order.
    if (target < rowCount)
        insertAt = std::clamp(source < target ? target - n : target, 0, int(rest.size()));
    order = rest.mid(0, insertAt) + selected + rest.mid(insertAt);
    return order;
}

bool dragEffects(StringTable &table, const QList<int> &selected, int source, int target)
{
    const QList<int> order = draggedOrder(table.rowCount(), selected, source, target);
    bool moved = false;
    for (int i = 0; i < order.size(); ++i)
        moved = moved || order[i] != i;
    if (!moved)
        return false;
    // The rows are copied out before the clear below, which would otherwise lose them.
    QList<QStringList> rows;
    for (int row : order)
        rows.append(table.row(row));
    table.clear();
    for (const QStringList &row : rows)
        table.appendRow(row);
    return true;
}

void copyEffectTable(const StringTable &from, StringTable &to)
{
    // Clearing first makes `from`'s rows replace the old contents of `to` rather than follow them.
    to.clear();
    for (int r = 0; r < from.rowCount(); ++r)
        from.copyRowTo(r, to);
}

} // namespace velumo
