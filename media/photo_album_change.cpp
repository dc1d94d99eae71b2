#include "media/photo_album_change.h"

#include "core/base/failure.h"
#include "core/project/form1_state.h"
#include "core/workspace/program_folder.h"
#include "media/file_journal.h"

#include <QDir>

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace velumo {
namespace {

// The photo tables and the values that photo changes write, as they stand.
class PhotoTablesSnapshot
{
public:
    explicit PhotoTablesSnapshot(Form1State &form1)
    {
        for (StringTable *table :
             {&form1.ListView_daoruxiangpian, &form1.suiListView_xiangpian_liebiao,
              &form1.ListView_daoruxiangpian_tuodong_linshi, &form1.ListView_daoruxiangpianchuli,
              &form1.ListView_hengzhaopian_suijishu, &form1.ListView_shuzhaopian_suijishu,
              &form1.ListView_hengzhaopian_suijishu_wei_1, &form1.ListView_shuzhaopian_suijishu_wei_1}) {
            QList<QStringList> rows;
            for (int row = 0; row < table->rowCount(); ++row)
                rows.append(table->row(row));
            m_tables.emplace_back(table, std::move(rows));
        }
        for (HiddenValue *value : {&form1.Edit_mobanleijia_sum, &form1.Edit_xiangpian_down_id,
                                   &form1.Edit_xianshikuang_pailie})
            m_values.emplace_back(value, value->text());
    }

    void restore() const
    {
        for (const auto &[table, rows] : m_tables) {
            table->clear();
            for (const QStringList &row : rows)
                table->appendRow(row);
        }
        for (const auto &[value, text] : m_values)
            value->setText(text);
    }

private:
    std::vector<std::pair<StringTable *, QList<QStringList>>> m_tables;
    std::vector<std::pair<HiddenValue *, QString>> m_values;
};

QString messageOf(const std::exception_ptr &error)
{
    try {
        std::rethrow_exception(error);
    } catch (const Failure &failure) {
        return failure.message();
    } catch (...) {
        return u"更改相片时出错。"_s;
    }
}

} // namespace

void checkPhotoInAlbum(const Form1State &form1, int row)
{
    const int rows = std::min(form1.ListView_daoruxiangpian.rowCount(), form1.suiListView_xiangpian_liebiao.rowCount());
    if (row < 0 || row >= rows)
        throw Failure(u"要删除的相片已不在列表中，请重新选择。"_s);
}

void changePhotoAlbum(Form1State &form1, const ProgramFolder &program,
                      const std::function<void(FileJournal &)> &change)
{
    const PhotoTablesSnapshot before(form1);
    FileJournal journal(program.resolve(u"smxcwjj\\tp_wjj\\shanchu_linshi\\"_s));
    try {
        change(journal);
    } catch (...) {
        const QString kept = journal.rollback();
        before.restore();
        if (kept.isEmpty())
            throw;
        // Some files could not be put back: the originals set aside are all the user has left.
        throw Failure(messageOf(std::current_exception()) + u'\n'
                      + u"有些文件未能恢复原样，原来的文件保存在：%1\n退出程序时会清除这个文件夹，请先把需要的文件复制出来。"_s.arg(
                          QDir::toNativeSeparators(kept)));
    }
    journal.commit();
}

} // namespace velumo
