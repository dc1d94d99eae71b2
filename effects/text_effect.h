#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace velumo {

class StringTable;

// The editor's preview area: stored positions and sizes of captions are positions and sizes
// there, and every other place they are drawn scales them.
inline constexpr int kEffectPanelWidth = 513;
inline constexpr int kEffectPanelHeight = 289;

// One caption of the text effect table (ListView_Label, 15 columns, caption first).
struct TextEffect
{
    QString text = QStringLiteral("此处输入文字");
    QString start = QStringLiteral("00:00");     // "mm:ss"
    QString state = QStringLiteral("tingzhi");   // "tingzhi" waiting or done, "qidong" moving
    QString motion = QStringLiteral("zuoshangxiangyouxia");
    int x = 0;                                   // x_zhi and y_zhi: the fixed left or top of the
    int y = 0;                                   // straight motions, on the preview area
    QString name = QStringLiteral("从左上向右下"); // the effect list's name
    QString colourName = QStringLiteral("clWhite");
    QString font = QStringLiteral("黑体");
    int size = 10;                               // points on the preview area
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int colourNumber = 16777215;                 // red + 256 × green + 65536 × blue

    friend bool operator==(const TextEffect &, const TextEffect &) = default;
};

// The 15 cells of a table row: text, start, "暂无", state, motion, x_zhi, y_zhi, name, colour
// name, font, size, "cuti"/"0", "xieti"/"0", "xiahuaxian"/"0", colour number.
QStringList textEffectCells(const TextEffect &effect);

// Row `row` of a text effect table. Throws velumo::Failure naming the row when a number or
// the start time cannot be read.
TextEffect textEffectOfRow(const StringTable &table, int row);

// The start time's whole seconds: "mm:ss", two digits each, seconds below 60; nothing for
// anything else.
std::optional<int> effectStartSeconds(const QString &start);

} // namespace velumo
