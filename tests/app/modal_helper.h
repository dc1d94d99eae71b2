#pragma once

#include "app/windows/confirm_dialog.h"
#include "ui/message_box.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace velumo::test {

// Runs `act` once `window` is visible, from inside whatever (modal) event loop is running then.
// Lets a test answer a dialog that the code under test shows with exec().
inline void whenShown(QWidget *window, std::function<void()> act)
{
    // Owned by the window, so a test that ends before the window shows leaves nothing behind.
    auto *poll = new QTimer(window);
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, window, act = std::move(act)] {
        if (!window->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        act();
    });
    poll->start();
}

// Answers the next message box that becomes visible (it may not exist yet), keeping its text.
// The watch ends with the answer; a caller that expects no message box ends it by deleting
// the returned timer, so it cannot answer a later test's box into a `told` long gone.
inline QPointer<QTimer> answerNextMessageBox(QString *told)
{
    auto *poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, told] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<ui::MessageBox *>(w);
            if (box != nullptr && box->isVisible()) {
                *told = box->message();
                poll->stop();
                poll->deleteLater();
                box->accept();
                return;
            }
        }
    });
    poll->start();
    return poll;
}

// Answers the next two-button question that becomes visible: `answer` sees it and returns true
// for its first button, false for "取消".
inline void answerNextQuestion(std::function<bool(ConfirmDialog &)> answer)
{
    auto *poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, answer = std::move(answer)] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *question = qobject_cast<ConfirmDialog *>(w);
            if (question != nullptr && question->isVisible()) {
                poll->stop();
                poll->deleteLater();
                if (answer(*question))
                    question->confirmButton()->click();
                else
                    question->cancelButton()->click();
                return;
            }
        }
    });
    poll->start();
}

} // namespace velumo::test
