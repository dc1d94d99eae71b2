#pragma once

#include "core/base/album_clock.h"
#include "ui/skinned_dialog.h"

#include <QElapsedTimer>

#include <functional>

class QLineEdit;
class QPushButton;
class QTimer;

namespace velumo {

class EffectListView;
class EffectPreviewPanel;
class EffectSettingsPanel;
class ProgramFolder;
struct ProjectModel;
namespace ui {
class MessageBox;
}

// The text effect window Form3 "文字特效" (842 × 611): the settings of a new caption, its
// sample on the preview area, the list of captions (Form3's working table) and their preview
// on the 513 × 289 area at the album's 25 ticks a second, with the clock Edit_shijian below it.
// Closing it by any path stops a preview and copies the working table to the project's caption
// table (Form1's ListView_Label). The captions stay for the whole run; each opening resets the
// inputs.
class TextEffectWindow : public ui::SkinnedDialog
{
    Q_OBJECT

public:
    // How often the preview looks at its clock; the tick itself comes from the real time.
    static constexpr int kClockIntervalMs = kAlbumFrameMs;

    TextEffectWindow(ProjectModel &model, const ProgramFolder &program, const ui::SkinPictures &skin,
                     QWidget *parent = nullptr);

    void setMessageBox(ui::MessageBox *messages) { m_messages = messages; }
    // Where the preview reads the milliseconds since it started; the window's own timer when
    // not set. Lets a test hold the clock at chosen moments.
    void setElapsedSource(std::function<qint64()> elapsedMs) { m_elapsedSource = std::move(elapsedMs); }

    // Every opening: inputs at their defaults, the list as the working table holds it.
    void prepareOpening();

    // The window's commands, as its buttons run them.
    void addEffect();
    void previewSelected();
    void previewAll();
    void stopPreview();
    void deleteSelected();
    void deleteAll();
    // One look at the clock during a preview: the clock text and the captions at its tick;
    // the preview stops once every caption that started has gone.
    void previewTick();

    bool previewing() const;
    qint64 currentTick() const { return m_tick; }

    EffectSettingsPanel *settings() const { return m_settings; }
    EffectPreviewPanel *previewPanel() const { return m_panel; }
    EffectListView *effectList() const { return m_list; }
    QLineEdit *clockBox() const { return m_clockBox; }
    QTimer *previewTimer() const { return m_timer; }
    QPushButton *addButton() const { return m_add; }
    QPushButton *previewSelectedButton() const { return m_previewSelected; }
    QPushButton *previewAllButton() const { return m_previewAll; }
    QPushButton *stopButton() const { return m_stop; }
    QPushButton *deleteButton() const { return m_delete; }
    QPushButton *deleteAllButton() const { return m_deleteAll; }
    QPushButton *returnButton() const { return m_return; }

protected:
    void done(int result) override;

private:
    void buildControls();
    void showList(const QList<int> &selected = {});
    void showSample();
    void startPreview(const QList<int> &rows);
    void setEditingEnabled(bool enabled);
    void dropRows(const QList<int> &selected, int source, int target);
    void tell(const QString &message);
    qint64 elapsedMs() const;

    ProjectModel &m_model;
    const ProgramFolder &m_program;
    ui::MessageBox *m_messages = nullptr;
    std::function<qint64()> m_elapsedSource;
    QElapsedTimer m_elapsed;
    qint64 m_tick = 0;

    EffectSettingsPanel *m_settings = nullptr;
    EffectPreviewPanel *m_panel = nullptr;
    QLineEdit *m_clockBox = nullptr;
    EffectListView *m_list = nullptr;
    QTimer *m_timer = nullptr;
    QPushButton *m_add = nullptr;
    QPushButton *m_previewSelected = nullptr;
    QPushButton *m_previewAll = nullptr;
    QPushButton *m_stop = nullptr;
    QPushButton *m_delete = nullptr;
    QPushButton *m_deleteAll = nullptr;
    QPushButton *m_return = nullptr;
};

} // namespace velumo
