#pragma once

#include "lyrics/karaoke_display.h"
#include "lyrics/karaoke_lines.h"

#include <QWidget>

#include <memory>

namespace velumo {

// The karaoke window's preview panel Panel_ksc: 800 × 450, black, showing the karaoke of one
// moment of the song drawn as the album draws it.
class KaraokePanel : public QWidget
{
    Q_OBJECT

public:
    static constexpr QSize kSize{800, 450};

    explicit KaraokePanel(QWidget *parent = nullptr);

    // The script to show from now on; the panel is empty until showMoment().
    void setDisplay(std::shared_ptr<const KaraokeDisplay> display);
    // Shows what the karaoke holds at `songMs`.
    void showMoment(qint64 songMs);
    // Empties the panel (the four labels of the window): the display stays for the next moment.
    void clearLines();

    const KaraokePanelFrame &frame() const { return m_lines.frame(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::shared_ptr<const KaraokeDisplay> m_display;
    KaraokeLines m_lines;
};

} // namespace velumo
