// Qt's own texts in the program's language: a file dialog as the windows open it.
#include "core/base/qt_translations.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

bool hasChinese(const QString &text)
{
    for (QChar c : text) {
        if (c.script() == QChar::Script_Han)
            return true;
    }
    return false;
}

} // namespace

TEST(QtTranslations, AFileDialogSpeaksChinese)
{
    ASSERT_TRUE(velumo::installQtChineseTranslations()) << "qtbase_zh_CN.qm is not installed";

    QFileDialog dialog(nullptr, u"添加相片"_s);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    QStringList labels;
    for (const QLabel *label : dialog.findChildren<QLabel *>()) {
        if (!label->text().isEmpty())
            labels << label->text();
    }
    QStringList buttons;
    for (const QDialogButtonBox *box : dialog.findChildren<QDialogButtonBox *>()) {
        for (const QAbstractButton *button : box->buttons())
            buttons << button->text();
    }
    // "Look in:", "File name:", "Files of type:"; "Open", "Cancel".
    ASSERT_GE(labels.size(), 3) << labels.join(u" | "_s).toStdString();
    ASSERT_EQ(buttons.size(), 2) << buttons.join(u" | "_s).toStdString();
    for (const QString &text : labels + buttons)
        EXPECT_TRUE(hasChinese(text)) << "still in English: " << text.toStdString();

    // The rest of this program's tests see Qt's texts as they were.
    for (QTranslator *translator : QCoreApplication::instance()->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}
