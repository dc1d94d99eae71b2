#pragma once

#include <QWidget>

namespace velumo {

class LyricLine;

// The song previews' lyric panel Panel_LRC: black, showing one lyric line (Label_LRC) drawn as
// the album draws it.
class LyricLinePanel : public QWidget
{
    Q_OBJECT

public:
    LyricLinePanel(QSize size, QWidget *parent = nullptr);

    // The line to draw from now on; nullptr for none. The line must outlive the panel or be
    // replaced first.
    void setLine(const LyricLine *line);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const LyricLine *m_line = nullptr;
};

} // namespace velumo
