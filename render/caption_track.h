#pragma once

#include "core/drawing/text_picture.h"
#include "effects/text_effect.h"

#include <QSize>
#include <QStringList>

#include <vector>

class QPainter;

namespace velumo {

struct Form1State;

// The moving captions of a render: every caption of the text effect table, started by the
// album clock at its start time and moved along its path a step a frame, drawn from a picture
// made once per caption. Sizes and places of the editor's preview area are scaled to the frame.
// Each caption's run state ("qidong" while it moves) is mirrored in the table's state column,
// which is "tingzhi" for all of them before and after the render.
class CaptionTrack
{
public:
    CaptionTrack(Form1State &form1, QSize area);
    ~CaptionTrack();

    // At render start, for an album of `frameBudget` frames: the captions of the table. Rows
    // that cannot be read, and captions that start after the album's last frame, are reported.
    void start(qint64 frameBudget);
    // Before album frame `frame` is composed (the album clock's tick).
    void showFrame(qint64 frame);
    void paint(QPainter &painter) const;

    // Problems met (a caption row that could not be read, a motion nobody knows).
    QStringList takeProblems();

    struct Caption
    {
        int row = 0;
        TextEffect effect;
        QFont font;
        QSize label;
        mutable TextPicture picture; // drawn for a label at (0, 0), made when first painted
        bool moving = false;
        QPoint at;
    };
    const std::vector<Caption> &captions() const { return m_captions; }

private:
    void resetStates();

    Form1State &m_form1;
    QSize m_area;
    std::vector<Caption> m_captions;
    QStringList m_problems;
};

} // namespace velumo
