#pragma once

namespace velumo {

// Stored text sizes (lyrics, karaoke, captions) are those of an album frame this wide; a smaller
// album shows its texts in proportion.
inline constexpr int kTextReferenceWidth = 1920;

// The pixel size of a font of `points` points at 96 dots per inch, rounded as the system rounds
// it, so a label measures the same on every screen and in every image.
inline int pixelsOfPoints(int points)
{
    return (points * 96 + 36) / 72;
}

} // namespace velumo
