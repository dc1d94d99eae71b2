#pragma once

#include <QString>

namespace velumo {

class StringTable;
struct Form46State;

// How a karaoke script is drawn: the karaoke table's columns 2–8 and 10–12 read as values.
// Sizes are points on the 800 × 450 preview panel.
struct KaraokeStyle
{
    QString colourName = QStringLiteral("clWhite");
    int colourNumber = 16777215;
    QString wipeColourName = QStringLiteral("clBlue");
    int wipeColourNumber = 16711680;
    QString font = QStringLiteral("黑体");
    int size = 25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool traditional = false; // "fanti": the lines are shown in traditional characters

    friend bool operator==(const KaraokeStyle &, const KaraokeStyle &) = default;
};

// A newly imported script's style: the defaults with bold on.
KaraokeStyle importedKaraokeStyle();
// What the style window's "默认" restores: the defaults, bold off.
KaraokeStyle defaultKaraokeStyle();

// The style of karaoke row `row`. A flag is set exactly when its cell holds "T"; throws
// velumo::Failure when the size or a colour number is not a number.
KaraokeStyle karaokeStyleOfRow(const StringTable &karaoke, int row);

// The karaoke window's hidden style edits: filled from the selected row, read by the style
// window when it opens.
void copyKaraokeStyleToEdits(const KaraokeStyle &style, Form46State &edits);
KaraokeStyle karaokeStyleOfEdits(const Form46State &edits);

// The style window's "确定": the hidden edits, the karaoke table row and the window's list
// row all take `style`.
void storeKaraokeStyle(const KaraokeStyle &style, int row, StringTable &karaoke, StringTable &list,
                       Form46State &edits);

} // namespace velumo
