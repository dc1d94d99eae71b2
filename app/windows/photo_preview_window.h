#pragma once

#include "core/workspace/program_folder.h"
#include "players/template_player.h"
#include "preview/photo_preview.h"
#include "ui/skinned_dialog.h"

#include <QTimer>

#include <array>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace velumo {

struct Form1State;
namespace ui {
class MessageBox;
}

// The photo preview Form34 "相片使用效果预览": one photo's template and the closing template
// played on a black 800 x 450 stage, frame by frame as the album will show them.
class PhotoPreviewWindow : public ui::SkinnedDialog
{
    Q_OBJECT

public:
    static constexpr QSize kStageSize{800, 450};

    // Problems are told in `messages` (Form8).
    PhotoPreviewWindow(const ProgramFolder &program, TemplatePlayerFactory playerFactory, ui::MessageBox *messages,
                       const ui::SkinPictures &skin, QWidget *parent = nullptr);
    ~PhotoPreviewWindow() override;

    // Copies photo `row`'s template into the preview tree and plays it, modally. A template whose
    // files are gone is told in the message box and the window does not open.
    void preview(const Form1State &form1, int row);

    // 播放, 停止, 返回.
    void play();
    void stopPlaying();
    void goBack();

    const PhotoPreviewState &state() const { return m_state; }
    const PhotoPreview *player() const { return m_preview.get(); }
    QPushButton *playButton() const { return m_buttons[0]; }
    QPushButton *stopButton() const { return m_buttons[1]; }
    QPushButton *backButton() const { return m_buttons[2]; }
    // The picture the user sees (Image_moban_yuanlan).
    QImage shownPicture() const;

signals:
    // A template movie that is not one of ours: the program ends, as at start-up.
    void foreignTemplate();

protected:
    void closeLabelClicked() override;
    void reject() override;

private:
    void showInfo(const Form1State &form1, int row);
    void tick();
    void showPicture();
    // Runs a step that may wait for a template; commands given meanwhile run after it.
    template <typename Step> void runBusy(Step step);
    void runPending();
    void startPlaying();
    void leave();

    ProgramFolder m_program;
    TemplatePlayerFactory m_playerFactory;
    ui::MessageBox *m_messages = nullptr;
    PhotoPreviewState m_state;
    std::unique_ptr<PhotoPreview> m_preview;
    PhotoPreviewFiles m_files;
    QTimer m_frameTimer; // Timer_ShockwaveFlash_moban
    QWidget *m_stage = nullptr;  // ScrollBox_mobanyuelan
    QLabel *m_picture = nullptr; // Image_moban_yuanlan
    std::array<QLineEdit *, 5> m_info{};
    std::array<QPushButton *, 3> m_buttons{};
    bool m_busy = false;
    enum class Pending { None, Play, Leave } m_pending = Pending::None;
};

} // namespace velumo
