#include "media/photo_renumbering.h"

#include "assign/instance_paths.h"
#include "core/project/form1_state.h"
#include "core/project/photo_columns.h"
#include "media/file_journal.h"

#include <QSet>

#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace velumo {
namespace {

namespace pc = photo_column;

const QString kDone = u"jiancai_yes"_s;

// Every instance folder steps aside under a name of its own first, so that no rename below
// meets a folder still standing in its place.
QString parkedInstance(const ProgramFolder &program, const QString &n)
{
    return instance_paths::root(program) + n + u"_tp_wjj_"_s + n;
}

void renumberInstances(Form1State &form1, const ProgramFolder &program, FileJournal &journal)
{
    StringTable &photos = form1.ListView_daoruxiangpian;
    const QString movieExt = form1.Edit_kuozhanming_1.text();

    QSet<QString> parked;
    for (int row = 0; row < photos.rowCount(); ++row) {
        const QString n = photos.cell(row, pc::kInstance);
        if (!parked.contains(n)) {
            journal.rename(instance_paths::folder(program, n), parkedInstance(program, n));
            parked.insert(n);
        }
    }

    // A row whose instance has its new number already; an instance's later rows are numbered
    // with its first.
    std::vector<bool> numbered(size_t(photos.rowCount()), false);
    int count = 0;
    for (int row = 0; row < photos.rowCount(); ++row) {
        if (numbered[size_t(row)])
            continue;
        const QString n = photos.cell(row, pc::kInstance);
        const QString m = QString::number(++count);
        const QString folder = parkedInstance(program, n);
        journal.rename(folder + u"/w_j_"_s + n + movieExt, folder + u"/w_j_"_s + m + movieExt);
        journal.rename(folder, instance_paths::folder(program, m));
        for (int other = row; other < photos.rowCount(); ++other) {
            if (!numbered[size_t(other)] && photos.cell(other, pc::kInstance) == n) {
                photos.setCell(other, pc::kInstance, m);
                numbered[size_t(other)] = true;
            }
        }
    }
    // Every row's thumbnail and instance are in place once renumbered.
    for (int row = 0; row < photos.rowCount(); ++row)
        photos.setCell(row, pc::kThumbnailMark, kDone);
    form1.Edit_mobanleijia_sum.setText(QString::number(count));
}

void renumberThumbnails(const Form1State &form1, const ProgramFolder &program, FileJournal &journal)
{
    const StringTable &photos = form1.ListView_daoruxiangpian;
    const QString ext = form1.Edit_kuozhanming_7.text();
    const auto parked = [&](const QString &n) -> QString {
        return program.resolve(u"smxcwjj\\tp_wj\\tp_slt_1\\"_s) + n + u"_tp_slt_1_"_s + n + ext;
    };
    for (int row = 0; row < photos.rowCount(); ++row) {
        const QString made = photos.caption(row);
        if (!made.isEmpty())
            journal.rename(instance_paths::thumbnail(program, made.toInt(), ext), parked(made));
    }
    for (int row = 0; row < photos.rowCount(); ++row) {
        const QString made = photos.caption(row);
        if (!made.isEmpty())
            journal.rename(parked(made), instance_paths::thumbnail(program, row + 1, ext));
    }
}

void renumberCaptions(StringTable &table)
{
    for (int row = 0; row < table.rowCount(); ++row)
        table.setCaption(row, QString::number(row + 1));
}

} // namespace

void renumberPhotoFiles(Form1State &form1, const ProgramFolder &program, FileJournal &journal)
{
    renumberInstances(form1, program, journal);
    renumberThumbnails(form1, program, journal);
    renumberCaptions(form1.ListView_daoruxiangpian);
    renumberCaptions(form1.suiListView_xiangpian_liebiao);
    if (form1.ListView_daoruxiangpian.rowCount() == 0) {
        for (StringTable *table :
             {&form1.ListView_daoruxiangpian_tuodong_linshi, &form1.ListView_daoruxiangpianchuli,
              &form1.ListView_hengzhaopian_suijishu, &form1.ListView_shuzhaopian_suijishu,
              &form1.ListView_hengzhaopian_suijishu_wei_1, &form1.ListView_shuzhaopian_suijishu_wei_1})
            table->clear();
    }
}

} // namespace velumo
