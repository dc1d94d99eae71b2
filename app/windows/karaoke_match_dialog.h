#pragma once

#include "ui/skinned_dialog.h"

#include <QStringList>

class QPushButton;
class QTreeWidget;

namespace velumo {

// The match view Form51 "查看匹配": which karaoke script goes with which song.
class KaraokeMatchDialog : public ui::SkinnedDialog
{
    Q_OBJECT

public:
    explicit KaraokeMatchDialog(const ui::SkinPictures &skin, QWidget *parent = nullptr);

    // Shows the rows ({序号, 音乐文件, 对应, 歌词文件}) modally until "确定".
    void showMatches(const QList<QStringList> &rows);

    QTreeWidget *list() const { return m_list; }
    QPushButton *okButton() const { return m_ok; }

private:
    QTreeWidget *m_list;
    QPushButton *m_ok;
};

} // namespace velumo
