/*
 * Checks that there is a photo to preview and that the given row is in range, telling the user
 * when not, and otherwise hands the row to the preview window.
 */
#include "app/windows/photo_preview_command.h"

#include "app/windows/photo_preview_window.h"
#include "core/project/form1_state.h"
#include "ui/message_box.h"

using namespace Qt::Literals::StringLiterals;

namespace velumo {

void previewPhoto(Form1State &form1, PhotoPreviewWindow &window, ui::MessageBox &messages, std::optional<int> row)
{
    // Both fields are set before the checks, so they change even when no preview follows.
    form1.Edit_Image_chakanxiangpian_T_or_F.setText(u"False"_s);
    form1.Edit_shuangji_yulan_or_qitacaozuo.setText(u"shuangji_yulan"_s);
    if (form1.ListView_daoruxiangpian.rowCount() == 0) {
        messages.showMessage(u"没有找到相片文件，不能预览效果！"_s);
        return;
    }
    if (!row || *row < 0 || *row >= form1.ListView_daoruxiangpian.rowCount()) {
        messages.showMessage(u"没有选中相片文件！"_s);
        return;
    }
    window.preview(form1, *row);
}

} // namespace velumo
