/*
 * Shows Form10, a three-button question. Each button ends the modal exec() with its own code: 确定删除
 * with Accepted, 手动为模板补充相片 with 2, and 取消 with Rejected. ask() centres the window, runs it and
 * maps the returned code back to a Choice.
 */
#include "app/windows/replacement_choice_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace velumo {

ReplacementChoiceDialog::ReplacementChoiceDialog(const ui::SkinPictures &skin, QWidget *parent)
    : SkinnedDialog(u"Form10"_s, u"删除相片"_s, skin, parent)
{
    setClientSize(584, 214);

    QLabel *message = ui::skinnedMessageLabel(body(), 14);
    message->setObjectName(u"Label_tishi"_s);
    message->setText(u"点[确定删除]按钮，软件自动从已添加过的相片列表中随机选择\n一张相片用来补充模板。"_s);

    m_draw = new QPushButton(u"确定删除"_s, body());
    m_draw->setObjectName(u"Button_queding"_s);
    m_pick = new QPushButton(u"手动为模板补充相片"_s, body());
    m_pick->setObjectName(u"Button_shoudong"_s);
    m_cancel = new QPushButton(u"取消"_s, body());
    m_cancel->setObjectName(u"Button_quxiao"_s);
    for (QPushButton *button : {m_draw, m_pick, m_cancel}) {
        button->setStyleSheet(ui::skinnedButtonStyle());
        button->setFixedHeight(28);
    }
    m_draw->setFixedWidth(100);
    m_pick->setFixedWidth(170);
    m_cancel->setFixedWidth(100);
    // As the default button, Enter cancels rather than deleting.
    m_cancel->setDefault(true);
    connect(m_draw, &QPushButton::clicked, this, [this] { done(DrawFromAlbum); });
    connect(m_pick, &QPushButton::clicked, this, [this] { done(PickByHand); });
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_draw);
    buttons->addSpacing(24);
    buttons->addWidget(m_pick);
    buttons->addSpacing(24);
    buttons->addWidget(m_cancel);
    buttons->addStretch(1);
    auto *layout = new QVBoxLayout(body());
    layout->setContentsMargins(24, 14, 24, 16);
    layout->addWidget(message, 1);
    layout->addLayout(buttons);
}

ReplacementChoiceDialog::Choice ReplacementChoiceDialog::ask()
{
    centreOnScreen();
    const int result = exec();
    // Any other code, such as the Rejected from Escape or the close mark, becomes Cancelled.
    return result == DrawFromAlbum || result == PickByHand ? Choice(result) : Cancelled;
}

} // namespace velumo
