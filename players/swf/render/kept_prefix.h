#pragma once

#include "players/swf/model.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <QTransform>

#include <cstdint>
#include <vector>

namespace velumo::swf {

// One drawing of a frame, described by everything its pixels depend on.
struct DrawingKey
{
    const void *shape = nullptr; // the shape definition; nullptr for a picture
    qint64 picture = 0;          // the picture's QImage::cacheKey()
    qreal m11 = 0, m12 = 0, m13 = 0, m21 = 0, m22 = 0, m23 = 0, m31 = 0, m32 = 0, m33 = 0;
    ColorTransform colour;
    std::uint64_t masks = 0; // digest of the masks it is drawn under

    static DrawingKey of(const void *shape, qint64 picture, const QTransform &device, const ColorTransform &colour,
                         std::uint64_t masks);
    friend bool operator==(const DrawingKey &, const DrawingKey &) = default;
};

// Folds `value` into a digest (for the masks a drawing is made under).
std::uint64_t foldDigest(std::uint64_t digest, std::uint64_t value);
std::uint64_t foldDigest(std::uint64_t digest, const QTransform &transform);

// The pixels of a painted area after the first drawings of a frame. A template keeps its
// backdrop, paper and frames still while a photo drifts or a light passes over them: the
// drawings up to the first one that changed since the last paint come out the same, so the
// area is restored from the kept pixels and painting starts at the first drawing not kept.
// Which drawings are kept follows the frames: once more drawings than are kept repeat from
// one paint to the next, the area is kept again after the last of them.
class KeptPrefix
{
public:
    struct Plan
    {
        int reuse = 0;      // drawings the kept pixels hold; 0: paint from the background
        int captureAt = -1; // keep the area just before this drawing (== count: after all); -1: no
    };

    // Decides for this paint, given all its drawings in order, before any is drawn.
    Plan plan(const std::vector<DrawingKey> &drawings, const QImage &target, const QRect &area) const;
    // Lays the kept pixels into the area (only when plan().reuse > 0).
    void restore(QImage &target) const;
    // Keeps the area of `target` as the picture after drawings[0, count).
    void capture(const QImage &target, const QRect &area, const std::vector<DrawingKey> &drawings, int count);
    // Called after every paint with its drawings, which become the ones the next paint is
    // compared with. Leaves `drawings` empty.
    void endPaint(std::vector<DrawingKey> &drawings);
    void clear();

private:
    std::vector<DrawingKey> m_previous;
    std::vector<DrawingKey> m_kept;
    QImage m_pixels; // the area's pixels, in the target's format
    QRect m_area;
    QSize m_targetSize;
};

} // namespace velumo::swf
