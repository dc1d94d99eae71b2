#pragma once

namespace velumo {

struct Form1State;
class SongPreviewWindow;
namespace ui {
class MessageBox;
}

// 音乐预览 and 歌词预览 of the music and lyric panels (their buttons, menu entries and
// double-clicks): tells what is missing, otherwise opens the window's preview.
void previewSong(Form1State &form1, SongPreviewWindow &window, ui::MessageBox &messages);

} // namespace velumo
