#pragma once

#include <optional>

namespace velumo {

struct Form1State;
class PhotoPreviewWindow;
namespace ui {
class MessageBox;
}

// The photo panel's "预览单个相片模板效果" (its menu's 预览效果, a double-click on a photo):
// tells when there is no photo or none is selected, otherwise previews photo `row`.
void previewPhoto(Form1State &form1, PhotoPreviewWindow &window, ui::MessageBox &messages, std::optional<int> row);

} // namespace velumo
