#pragma once

#include "players/swf/model.h"
#include "players/swf/render/bitmap_cache.h"
#include "players/swf/render/kept_prefix.h"
#include "players/swf/render/shape_cache.h"
#include "players/swf/render/still_image_cache.h"
#include "players/swf/render_tree.h"

#include <QImage>
#include <QPainterPath>
#include <QTransform>

#include <optional>
#include <unordered_map>
#include <vector>

class QPainter;

namespace velumo::swf {

// Paints render trees into images. Keeps the Qt paths of shapes, converted bitmaps, still
// pictures and the area as it was after the drawings that repeat from frame to frame, so one
// Renderer should paint all frames of a movie. Not thread-safe.
class Renderer
{
public:
    // Fills `target` (any size; RGB32 or ARGB32 premultiplied) with the movie's background and
    // paints `root`, whose coordinates are stage twips, fitted to the target with the ShowAll
    // scale mode. Content outside the stage shows in the bands. The ShapeDefs that `root`
    // refers to are cached by address: call clearCache() before their movie goes away.
    void paint(QImage &target, const RenderNode &root, const Movie &movie);
    // The same, but only the pixels inside `region`: painting a frame region by region gives
    // exactly the pixels of painting it whole.
    void paintRegion(QImage &target, const RenderNode &root, const Movie &movie, const QRect &region);
    void clearCache();

    std::size_t cachedBitmapCount() const { return m_bitmaps.size(); }
    std::size_t stillImageCount() const { return m_stills.size(); }
    // How many drawings the last paint took from the pixels kept after an earlier one.
    int reusedDrawingCount() const { return m_plan.reuse; }

private:
    struct Mask
    {
        const RenderNode *node = nullptr;
        QTransform parent; // the mask's parent space -> device
        std::optional<QPainterPath> united; // device space, for masks of several pieces
    };
    struct MaskPiece
    {
        const QPainterPath *path = nullptr; // nullptr: the rectangle of `picture`
        const QImage *picture = nullptr;
        QTransform transform;
    };
    // Masks of one level waiting to clip the drawings of a sibling: applied (painter state
    // saved) only when one of its drawings is actually drawn.
    struct PendingClip
    {
        std::size_t begin = 0; // m_masks[begin, end)
        std::size_t end = 0;
        bool applied = false;
    };
    struct Tint;

    void drawNode(const RenderNode &node, const QTransform &parent, const ColorTransform &parentCx);
    // Whether a drawing covers all of m_area with opaque pixels, unmasked.
    bool shapeHidesArea(const ShapeDef &shape, const QTransform &t, const Tint &tint);
    bool pictureHidesArea(const QImage &picture, const QTransform &t, const Tint &tint);
    bool rectangleHidesArea(const QRectF &rect, const QTransform &device) const;
    static bool keepsAlpha(const Tint &tint);
    bool isOpaque(const QImage &image);
    void drawChildren(const std::vector<RenderNode> &children, const QTransform &t, const ColorTransform &cx);
    void drawShape(const ShapeDef &shape, const QTransform &t, const Tint &tint);
    void drawFill(const CachedFill &fill, const QTransform &t, const Tint &tint);
    void drawStroke(const CachedStroke &stroke, const QTransform &t, const Tint &tint);
    void drawPicture(const QImage &picture, const QTransform &t, const Tint &tint);
    // `device`: image pixels -> device pixels.
    void drawTransformedImage(const QImage &image, const QTransform &device, bool smooth);
    // Listing: records the drawing and returns false. Painting: true when it must be drawn now.
    bool takeDrawing(const void *shape, qint64 picture, const QTransform &t, const ColorTransform &cx);
    void applyPendingClips();
    std::uint64_t maskDigest(const Mask &mask);
    // The pieces in m_maskPieces and their places.
    std::uint64_t piecesDigest() const;
    void applyMask(Mask &mask);
    // Whether the mask (its pieces in m_maskPieces) lies over all of m_area.
    bool coversArea(Mask &mask);
    static QPainterPath devicePath(const MaskPiece &piece);
    // The mask's pieces (in m_maskPieces) as one device-space path, made once per paint.
    const QPainterPath &unitedPath(Mask &mask);
    void collectMaskPieces(const RenderNode &node, const QTransform &parent);
    const QImage *bitmap(std::uint16_t id, const Tint &tint);
    QBrush bitmapBrush(const FillStyle &style, const Tint &tint);

    ShapeCache m_shapes;
    BitmapCache m_bitmaps;
    StillImageCache m_stills;
    KeptPrefix m_prefix;
    // Per paint; members so that frames reuse their storage.
    QPainter *m_painter = nullptr;
    const Movie *m_movie = nullptr;
    QRect m_area; // what this paint may change
    double m_viewScale = 1; // device pixels per stage twip
    std::vector<Mask> m_masks;
    std::vector<MaskPiece> m_maskPieces;
    std::vector<PendingClip> m_pendingClips;
    static constexpr std::size_t kMaxMaskCoverage = 256;
    std::unordered_map<std::uint64_t, bool> m_maskCoverage; // mask and area digest -> covers the area
    // A paint first lists its drawings (m_listing), then draws those the kept pixels lack.
    bool m_listing = false;
    std::vector<DrawingKey> m_drawings;
    std::uint64_t m_maskDigest = 0; // while listing: the masks in effect
    QImage *m_target = nullptr;
    KeptPrefix::Plan m_plan;
    int m_drawingIndex = 0;
    int m_lastCover = -1;     // while listing: the last drawing that hides the whole area
    int m_hiddenDrawings = 0; // while painting: drawings under it, still to pass over
    std::unordered_map<qint64, bool> m_opaque; // image cache key -> every pixel opaque
};

} // namespace velumo::swf
