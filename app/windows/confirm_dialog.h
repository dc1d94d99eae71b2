#pragma once

#include "ui/skinned_dialog.h"

class QLabel;
class QPushButton;

namespace velumo {

// A question with two answers: the delete confirmations Form12 and Form13 ("确定删除" /
// "取消"), the binding confirmation Form14 ("确定" / "取消", its caption set per question) and
// the make-album questions in the message box's look ("替换" or "继续制作" / "取消").
// exec() returns Accepted for the first answer; the close mark counts as "取消".
class ConfirmDialog : public ui::SkinnedDialog
{
    Q_OBJECT

public:
    ConfirmDialog(const QString &objectName, const QString &caption, const QString &confirmText,
                  const ui::SkinPictures &skin, QWidget *parent = nullptr);

    void setMessage(const QString &text);
    QString message() const;

    // Asks `question` with `confirmText` on the first button and `cancelText` on the second,
    // centred on the screen; true for the first answer.
    bool ask(const QString &question, const QString &confirmText, const QString &cancelText = QStringLiteral("取消"));

    QPushButton *confirmButton() const { return m_confirm; }
    QPushButton *cancelButton() const { return m_cancel; }

private:
    QLabel *m_message;
    QPushButton *m_confirm;
    QPushButton *m_cancel;
};

} // namespace velumo
