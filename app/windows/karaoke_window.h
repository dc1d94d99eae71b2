#pragma once

#include "app/windows/media_file_chooser.h"
#include "lyrics/chinese_script.h"
#include "ui/skinned_dialog.h"

#include <memory>
#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTimer;
class QTreeWidget;

namespace velumo {

class KaraokeMatchDialog;
class KaraokePanel;
class KaraokeStyleDialog;
class MediaPlayer;
class ProgramFolder;
struct KaraokeDisplay;
struct ProjectModel;
namespace ui {
class MessageBox;
}

// What the karaoke window works with besides the project: the program's media player, the
// message box, the style and match windows and the file dialog of the import.
struct KaraokeWindowParts
{
    MediaPlayer *player = nullptr;
    ui::MessageBox *messages = nullptr;
    KaraokeStyleDialog *styleWindow = nullptr; // Form48
    KaraokeMatchDialog *matchWindow = nullptr; // Form51
    ChooseMediaFiles chooseFiles;              // OpenDialog_KSC
};

// The karaoke window Form46 "卡拉OK设置": the imported KSC scripts and their styles, and a
// preview of the selected script over a chosen song on the 800 × 450 panel Panel_ksc.
class KaraokeWindow : public ui::SkinnedDialog
{
    Q_OBJECT

public:
    // How often the preview follows the player while it plays.
    static constexpr int kClockIntervalMs = 25;

    KaraokeWindow(ProjectModel &model, const ProgramFolder &program, const ui::SkinPictures &skin,
                  QWidget *parent = nullptr);
    ~KaraokeWindow() override;

    void setParts(KaraokeWindowParts parts);

    // Every opening: the time boxes at zero, the controls enabled, the song box filled with
    // the songs as they are now (no song chosen).
    void prepareOpening();

    // The window's commands, as its buttons run them.
    void importScripts();
    void selectScript();
    void deleteSelected();
    void deleteAll();
    void showMatches();
    void editStyle();
    void chooseSong(int index);
    bool readyToPlay();
    void play();
    void pause();
    void stop();

    QTreeWidget *scriptList() const { return m_list; }
    KaraokePanel *panel() const { return m_panel; }
    QComboBox *songBox() const { return m_songBox; }
    QTimer *clockTimer() const { return m_clock; }

protected:
    void done(int result) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void showScriptList();
    bool parseScript(int row);
    void clearPreview();
    void resetSelection();
    void showScriptOfSong(int song);
    void tick();
    void setEditingEnabled(bool enabled);
    void stopClock();
    void tell(const QString &message);

    ProjectModel &m_model;
    const ProgramFolder &m_program;
    KaraokeWindowParts m_parts;

    KaraokePanel *m_panel = nullptr;
    QTreeWidget *m_list = nullptr;
    QComboBox *m_songBox = nullptr;
    QLineEdit *m_songName = nullptr;
    QLineEdit *m_scriptName = nullptr;
    QLineEdit *m_currentTime = nullptr;
    QLineEdit *m_totalTime = nullptr;
    QPushButton *m_import = nullptr;
    QPushButton *m_delete = nullptr;
    QPushButton *m_deleteAll = nullptr;
    QPushButton *m_match = nullptr;
    QPushButton *m_style = nullptr;
    QPushButton *m_play = nullptr;
    QPushButton *m_pause = nullptr;
    QPushButton *m_stop = nullptr;
    QTimer *m_clock = nullptr;

    std::optional<int> m_scriptRow; // the karaoke row parsed for the preview
    ChineseScriptOnDemand m_chinese;
};

} // namespace velumo
