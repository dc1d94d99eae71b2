#pragma once

#include <QString>
#include <QStringList>

namespace velumo {

// The effect list of the editor: 30 names, in the order shown.
inline constexpr int kEffectCount = 30;
const QStringList &effectNames();

// What adding the effect at list position `position` stores: its motion token and the fixed
// left (x_zhi) and top (y_zhi) of the motion on the preview area. Positions 0 to 6 take the
// seven motions of the motion table (row i for position i, whatever the name says); the
// others have motions of their own that follow their names.
struct EffectMotionChoice
{
    QString token;
    int x = 0;
    int y = 0;
};
EffectMotionChoice effectMotionAt(int position);

// The motion table of the editor (ListView_texiao_name): its seven rows, each caption, token,
// x_zhi, y_zhi, for the preview area.
QList<QStringList> motionTableRows();

} // namespace velumo
