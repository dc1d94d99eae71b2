#include "app/windows/song_preview_command.h"

#include "app/windows/song_preview_window.h"
#include "core/project/form1_state.h"
#include "ui/message_box.h"

using namespace Qt::Literals::StringLiterals;

namespace velumo {

void previewSong(Form1State &form1, SongPreviewWindow &window, ui::MessageBox &messages)
{
    // The release that ends a double-click must not start a drag on the panel.
    form1.Edit_shuangji_yulan_or_qitacaozuo.setText(u"shuangji_yulan"_s);
    if (const std::optional<QString> refusal = songPreviewRefusal(window.kind(), form1)) {
        messages.showMessage(*refusal);
        return;
    }
    window.showPreview();
}

} // namespace velumo
