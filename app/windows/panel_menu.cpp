/*
 * Builds and shows the right-click menu of a media panel. The menu gets an object name chosen by
 * media kind, and each item forwards a MainCommand, or an icon/list mode switch, to
 * PanelMenuActions. The menu runs modally, so the call returns only after an item is chosen or the
 * menu is dismissed.
 */
#include "app/windows/panel_menu.h"

#include "ui/main_skin.h"

#include <QMenu>

using namespace Qt::Literals::StringLiterals;

namespace velumo {

namespace {

QString menuName(MediaKind kind)
{
    switch (kind) {
    case MediaKind::Photos:
        return u"Form1_xiangpian_youjian_caidan"_s;
    case MediaKind::Music:
        return u"Form1_yinyue_youjian_caidan"_s;
    case MediaKind::Lyrics:
        // Lyrics, and any value outside the three cases, falls through to the lyrics menu name.
        break;
    }
    return u"Form1_geci_youjian_caidan"_s;
}

} // namespace

void showPanelMenu(MediaKind kind, QPoint globalPos, QWidget *parent, const PanelMenuActions &actions)
{
    QMenu menu(parent);
    menu.setObjectName(menuName(kind));
    menu.setStyleSheet(ui::contextMenuStyle());
    // c is captured by value because the action fires after this helper has returned; actions is
    // captured by reference, which holds because menu.exec blocks until the menu is gone.
    const auto command = [&](const QString &text, MainCommand c) {
        menu.addAction(text, [&actions, c] { actions.run(c); });
    };
    // The icon/list pair sits between separators; setMode(false) picks icons, setMode(true) the
    // list.
    const auto modes = [&] {
        menu.addSeparator();
        menu.addAction(u"图标格式"_s, [&actions] { actions.setMode(false); });
        menu.addAction(u"列表格式"_s, [&actions] { actions.setMode(true); });
        menu.addSeparator();
    };
    using C = MainCommand;
    switch (kind) {
    case MediaKind::Photos:
        command(u"全部删除"_s, C::DeleteAllPhotos);
        modes();
        command(u"预览效果"_s, C::PreviewPhoto);
        break;
    case MediaKind::Music:
        command(u"删除音乐"_s, C::DeleteMusic);
        command(u"全部删除"_s, C::DeleteAllMusic);
        menu.addSeparator();
        command(u"手动绑定"_s, C::BindMusic);
        command(u"自动绑定"_s, C::AutoBindMusic);
        command(u"手动解绑"_s, C::UnbindMusic);
        command(u"全部解绑"_s, C::UnbindAllMusic);
        modes();
        command(u"音乐预览"_s, C::PreviewMusic);
        break;
    case MediaKind::Lyrics:
        command(u"删除歌词"_s, C::DeleteLyric);
        command(u"全部删除"_s, C::DeleteAllLyrics);
        menu.addSeparator();
        command(u"手动绑定"_s, C::BindLyric);
        command(u"自动绑定"_s, C::AutoBindLyrics);
        command(u"手动解绑"_s, C::UnbindLyric);
        command(u"全部解绑"_s, C::UnbindAllLyrics);
        modes();
        command(u"歌词设置"_s, C::LyricSettings);
        command(u"卡拉OK设置"_s, C::KaraokeSettings);
        command(u"歌词预览"_s, C::PreviewLyric);
        break;
    }
    // exec blocks, so a chosen action runs its callback before the local menu is destroyed on
    // return.
    menu.exec(globalPos);
}

} // namespace velumo
