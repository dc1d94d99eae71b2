#include "app/panels/item_exchange.h"

#include "core/base/failure.h"
#include "core/project/form1_state.h"
#include "core/project/photo_columns.h"
#include "core/workspace/program_folder.h"
#include "media/file_journal.h"
#include "media/karaoke_binding.h"
#include "media/photo_album_change.h"
#include "media/photo_renumbering.h"

#include <QDir>
#include <algorithm>
#include <QFile>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace velumo {

namespace {

void checkRowsExist(const MediaTables &tables, int dragged, const std::vector<int> &partners)
{
    const int rows = std::min(tables.items.rowCount(), tables.list.rowCount());
    const auto outside = [rows](int row) { return row < 0 || row >= rows; };
    if (outside(dragged) || std::any_of(partners.begin(), partners.end(), outside))
        throw Failure(u"要调整顺序的项目已不在列表中，请重新选择。"_s);
}

// The two name cards trade places through a scratch name of their own folder.
void exchangeCards(const Form1State &form1, const ProgramFolder &program, MediaKind kind, int a, int b)
{
    const QString folder = program.resolve(thumbnailFolder(kind)) + u"/"_s;
    const QString scratch = folder + thumbnailStem(kind) + u"000"_s + form1.Edit_kuozhanming_7.text();
    const QString first = thumbnailFile(program, form1, kind, a + 1);
    const QString second = thumbnailFile(program, form1, kind, b + 1);
    QFile::remove(scratch);
    renameIfPresent(first, scratch);
    renameIfPresent(second, first);
    renameIfPresent(scratch, second);
}

} // namespace

bool renameIfPresent(const QString &from, const QString &to)
{
    if (!QFileInfo::exists(from) || QFileInfo::exists(to))
        return false;
    return QDir().rename(from, to);
}

void renumberCaptions(StringTable &table)
{
    for (int row = 0; row < table.rowCount(); ++row)
        table.setCaption(row, QString::number(row + 1));
}

void dropItem(Form1State &form1, const ProgramFolder &program, MediaKind kind, int dragged,
              const std::vector<int> &partners)
{
    const MediaTables tables = mediaTables(form1, kind);
    checkRowsExist(tables, dragged, partners);
    if (partners.empty())
        return;
    if (kind == MediaKind::Photos) {
        // Row order is album order: the instances and thumbnails follow the rows, or on any
        // failure nothing moves at all.
        changePhotoAlbum(form1, program, [&](FileJournal &journal) {
            for (const int partner : partners) {
                tables.items.exchangeRows(dragged, partner);
                tables.list.exchangeRows(dragged, partner);
            }
            renumberPhotoFiles(form1, program, journal);
        });
        return;
    }
    // A song's karaoke script is held by key from now on, so it moves with the song.
    if (kind == MediaKind::Music)
        keepKaraokePairs(form1.ListView_daoru_yinyue, form1.suiListView_ksc);
    for (const int partner : partners) {
        tables.items.exchangeRows(dragged, partner);
        tables.list.exchangeRows(dragged, partner);
        exchangeCards(form1, program, kind, dragged, partner);
    }
    // Row numbers are positions: card and thumbnail files, deletes and the user all count by them.
    renumberCaptions(tables.items);
    renumberCaptions(tables.list);
}

} // namespace velumo
