#include "media/photo_delete.h"

#include "assign/instance_paths.h"
#include "core/base/failure.h"
#include "core/project/form1_state.h"
#include "core/project/photo_columns.h"
#include "media/file_journal.h"
#include "media/photo_album_change.h"
#include "media/photo_renumbering.h"

using namespace Qt::Literals::StringLiterals;

namespace velumo {
namespace {

namespace pc = photo_column;

void clearPanelSelection(Form1State &form1)
{
    form1.Edit_xiangpian_down_id.setText(u"wu"_s);
    form1.Edit_xianshikuang_pailie.setText(QString::number(form1.ListView_daoruxiangpian.rowCount()));
}

} // namespace

bool sharesTemplateInstance(const Form1State &form1, int row)
{
    const StringTable &photos = form1.ListView_daoruxiangpian;
    const QString instance = photos.cell(row, pc::kInstance);
    for (int other = 0; other < photos.rowCount(); ++other) {
        if (other != row && photos.cell(other, pc::kInstance) == instance)
            return true;
    }
    return false;
}

void deletePhoto(Form1State &form1, const ProgramFolder &program, int row)
{
    checkPhotoInAlbum(form1, row);
    if (sharesTemplateInstance(form1, row))
        throw Failure(u"这张相片和其它相片共用一个模板，只能补充一张相片代替它。"_s);

    changePhotoAlbum(form1, program, [&](FileJournal &journal) {
        StringTable &photos = form1.ListView_daoruxiangpian;
        journal.remove(instance_paths::folder(program, photos.cell(row, pc::kInstance)));
        journal.remove(instance_paths::thumbnail(program, photos.caption(row).toInt(), form1.Edit_kuozhanming_7.text()));
        photos.deleteRow(row);
        form1.suiListView_xiangpian_liebiao.deleteRow(row);
        renumberPhotoFiles(form1, program, journal);
        clearPanelSelection(form1);
    });
}

void deleteAllPhotos(Form1State &form1, const ProgramFolder &program)
{
    changePhotoAlbum(form1, program, [&](FileJournal &journal) {
        form1.Edit_mobanleijia_sum.setText(u"0"_s);
        for (StringTable *table :
             {&form1.suiListView_xiangpian_liebiao, &form1.ListView_daoruxiangpian_tuodong_linshi,
              &form1.ListView_daoruxiangpian, &form1.ListView_daoruxiangpianchuli,
              &form1.ListView_hengzhaopian_suijishu, &form1.ListView_shuzhaopian_suijishu,
              &form1.ListView_hengzhaopian_suijishu_wei_1, &form1.ListView_shuzhaopian_suijishu_wei_1})
            table->clear();
        clearPanelSelection(form1);

        const QString thumbnails = program.resolve(u"smxcwjj\\tp_wj\\tp_slt_1\\"_s);
        const QString instances = instance_paths::root(program);
        journal.remove(thumbnails);
        journal.remove(instances);
        journal.makeFolder(thumbnails);
        journal.makeFolder(instances);
    });
}

} // namespace velumo
