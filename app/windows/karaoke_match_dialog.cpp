#include "app/windows/karaoke_match_dialog.h"

#include "app/windows/table_list_view.h"

#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velumo {

KaraokeMatchDialog::KaraokeMatchDialog(const ui::SkinPictures &skin, QWidget *parent)
    : SkinnedDialog(u"Form51"_s, u"查看匹配"_s, skin, parent)
{
    setClientSize(560, 400);
    m_list = tableListView(body(), u"suiListView_ksc_pibei"_s, {u"序号"_s, u"音乐文件"_s, u"对应"_s, u"歌词文件"_s});
    m_list->setSelectionMode(QAbstractItemView::NoSelection);

    m_ok = new QPushButton(u"确定"_s, body());
    m_ok->setObjectName(u"suiButton1"_s);
    m_ok->setStyleSheet(ui::skinnedButtonStyle());
    m_ok->setFixedSize(100, 28);
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(body());
    layout->setContentsMargins(20, 12, 20, 16);
    layout->setSpacing(10);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_ok, 0, Qt::AlignHCenter);
}

void KaraokeMatchDialog::showMatches(const QList<QStringList> &rows)
{
    showRows(m_list, rows);
    centreOnScreen();
    exec();
}

} // namespace velumo
