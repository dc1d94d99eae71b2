#include "players/swf/render/renderer.h"

#include "players/swf/render/fill_style.h"
#include "players/swf/render/stroke_style.h"
#include "players/swf/render/view_transform.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace velumo::swf {

// How a node's composed colour transform is drawn. SWF movies apply it to each drawing on its
// own (no group compositing), so an alpha multiplier is just the painter's opacity; what else
// the transform does recolours the colours (and bitmaps) themselves.
struct Renderer::Tint
{
    ColorTransform cx; // applied to colours; its alpha multiplier moved into `opacity` when possible
    bool recolour = false;
    double opacity = 1;
    bool hidden = false;

    explicit Tint(const ColorTransform &transform)
        : cx(transform)
    {
        // The transform is monotonic in alpha: if both ends vanish, everything does.
        hidden = cx.apply(Rgba{0, 0, 0, 0}).a == 0 && cx.apply(Rgba{0, 0, 0, 255}).a == 0;
        if (cx.aAdd == 0 && cx.aMul >= 0 && cx.aMul <= 256) {
            opacity = cx.aMul / 256.0;
            cx.aMul = 256;
        }
        recolour = !cx.isIdentity();
    }
};

namespace {

constexpr double kTwipsPerPixel = 20.0;
// How far (twips) a clipped bitmap's corners may sit from its fill path's corners for the path
// to count as the bitmap's own rectangle.
constexpr double kQuadTolerance = 1.0;
// How far (pixels) an edge may miss the painted area's edge and still count as lying on it:
// below the rasteriser's 1/64 pixel, so the pixels along it are covered whole either way.
constexpr double kHairPixels = 1.0 / 128;

Quad corners(const QTransform &t, QSize size)
{
    const double w = size.width();
    const double h = size.height();
    return {t.map(QPointF(0, 0)), t.map(QPointF(w, 0)), t.map(QPointF(w, h)), t.map(QPointF(0, h))};
}

} // namespace

void Renderer::paint(QImage &target, const RenderNode &root, const Movie &movie)
{
    paintRegion(target, root, movie, target.rect());
}

void Renderer::paintRegion(QImage &target, const RenderNode &root, const Movie &movie, const QRect &region)
{
    const QRect area = region.intersected(target.rect());
    if (area.isEmpty())
        return;
    const std::optional<QTransform> view = showAllTransform(movie.frameSize, target.size());
    m_movie = &movie;
    m_viewScale = view ? view->m11() : 1.0;
    m_area = area;
    m_drawings.clear();
    m_lastCover = -1;
    if (view) {
        m_listing = true;
        m_maskDigest = 0;
        drawNode(root, *view, ColorTransform{});
        m_listing = false;
        m_masks.clear();
    }
    // What lies under the last drawing that hides the whole area is never seen: this paint
    // starts there, and the kept pixels follow the drawings from there on.
    m_hiddenDrawings = std::max(m_lastCover, 0);
    m_drawings.erase(m_drawings.begin(), m_drawings.begin() + m_hiddenDrawings);
    m_plan = m_prefix.plan(m_drawings, target, area);
    if (m_plan.reuse > 0)
        m_prefix.restore(target);

    QPainter painter(&target);
    painter.setClipRect(area);
    if (m_plan.reuse == 0 && m_lastCover < 0) {
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(area, toQColor(movie.background));
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    if (view) {
        painter.setRenderHint(QPainter::Antialiasing);
        m_painter = &painter;
        m_target = &target;
        m_drawingIndex = 0;
        m_pendingClips.clear(); // nothing left over from a paint that ended in an exception
        drawNode(root, *view, ColorTransform{});
        if (m_plan.captureAt == m_drawingIndex)
            m_prefix.capture(target, area, m_drawings, m_drawingIndex);
        m_painter = nullptr;
        m_target = nullptr;
        m_masks.clear();
        m_pendingClips.clear();
    }
    m_movie = nullptr;
    m_prefix.endPaint(m_drawings);
    m_bitmaps.endPaint();
    m_stills.endPaint();
}

void Renderer::clearCache()
{
    m_shapes.clear();
    m_bitmaps.clear();
    m_stills.clear();
    m_prefix.clear();
    m_maskCoverage.clear(); // keyed by path addresses, which a later movie may use again
    m_opaque.clear();
}

void Renderer::drawNode(const RenderNode &node, const QTransform &parent, const ColorTransform &parentCx)
{
    if (!node.visible || node.clipDepth > 0)
        return;
    const QTransform t = toQTransform(node.matrix) * parent;
    if (!t.isInvertible()) // squashed flat: nothing shows
        return;
    const ColorTransform cx =
        node.colorTransform.isIdentity() ? parentCx : ColorTransform::concat(node.colorTransform, parentCx);

    switch (node.kind) {
    case RenderNode::Kind::Group:
        drawChildren(node.children, t, cx);
        break;
    case RenderNode::Kind::Shape:
        if (node.shape) {
            const Tint tint(cx);
            if (m_listing && !tint.hidden && shapeHidesArea(*node.shape, t, tint))
                m_lastCover = int(m_drawings.size());
            if (!tint.hidden && takeDrawing(node.shape, 0, t, cx))
                drawShape(*node.shape, t, tint);
        }
        break;
    case RenderNode::Kind::Picture:
        if (node.picture && !node.picture->isNull()) {
            const Tint tint(cx);
            if (m_listing && !tint.hidden && pictureHidesArea(*node.picture, t, tint))
                m_lastCover = int(m_drawings.size());
            if (!tint.hidden && takeDrawing(nullptr, node.picture->cacheKey(), t, cx))
                drawPicture(*node.picture, t, tint);
        }
        break;
    }
}

bool Renderer::takeDrawing(const void *shape, qint64 picture, const QTransform &t, const ColorTransform &cx)
{
    if (m_listing) {
        m_drawings.push_back(DrawingKey::of(shape, picture, t, cx, m_maskDigest));
        return false;
    }
    if (m_hiddenDrawings > 0) {
        --m_hiddenDrawings;
        return false;
    }
    const int index = m_drawingIndex++;
    if (index < m_plan.reuse)
        return false;
    if (index == m_plan.captureAt)
        m_prefix.capture(*m_target, m_area, m_drawings, index);
    applyPendingClips();
    return true;
}

void Renderer::applyPendingClips()
{
    for (PendingClip &clip : m_pendingClips) {
        if (clip.applied)
            continue;
        m_painter->save();
        for (std::size_t i = clip.begin; i < clip.end; ++i)
            applyMask(m_masks[i]);
        clip.applied = true;
    }
}

std::uint64_t Renderer::maskDigest(const Mask &mask)
{
    m_maskPieces.clear();
    collectMaskPieces(*mask.node, mask.parent);
    return piecesDigest();
}

std::uint64_t Renderer::piecesDigest() const
{
    std::uint64_t digest = foldDigest(0, m_maskPieces.size());
    for (const MaskPiece &piece : m_maskPieces) {
        digest = foldDigest(digest, reinterpret_cast<std::uintptr_t>(piece.path));
        digest = foldDigest(digest, piece.picture ? std::uint64_t(piece.picture->cacheKey()) : 0);
        digest = foldDigest(digest, piece.transform);
    }
    return digest;
}

void Renderer::drawChildren(const std::vector<RenderNode> &children, const QTransform &t, const ColorTransform &cx)
{
    // Masks of this level live at m_masks[base..]; the outer levels' masks are already in the
    // painter's clip.
    const std::size_t base = m_masks.size();
    for (const RenderNode &child : children) {
        const auto expired = std::remove_if(m_masks.begin() + std::ptrdiff_t(base), m_masks.end(),
                                            [&](const Mask &mask) { return mask.node->clipDepth < child.depth; });
        m_masks.erase(expired, m_masks.end());

        if (child.clipDepth > 0) {
            // A mask works whatever its visibility: it is never drawn anyway.
            m_masks.push_back({&child, t, std::nullopt});
            continue;
        }
        if (!child.visible)
            continue;
        if (m_masks.size() == base) {
            drawNode(child, t, cx);
            continue;
        }
        if (m_listing) {
            const std::uint64_t outer = m_maskDigest;
            for (std::size_t i = base; i < m_masks.size(); ++i)
                m_maskDigest = foldDigest(m_maskDigest, maskDigest(m_masks[i]));
            drawNode(child, t, cx);
            m_maskDigest = outer;
            continue;
        }
        m_pendingClips.push_back({base, m_masks.size()});
        drawNode(child, t, cx);
        if (m_pendingClips.back().applied)
            m_painter->restore();
        m_pendingClips.pop_back();
    }
    m_masks.resize(base);
}

bool Renderer::coversArea(Mask &mask)
{
    // Keyed by the pieces and their places: a mask that stays where it is costs one lookup.
    std::uint64_t key = piecesDigest();
    key = foldDigest(key, (std::uint64_t(std::uint32_t(m_area.x())) << 32) | std::uint32_t(m_area.y()));
    key = foldDigest(key, (std::uint64_t(std::uint32_t(m_area.width())) << 32) | std::uint32_t(m_area.height()));
    if (const auto known = m_maskCoverage.find(key); known != m_maskCoverage.end())
        return known->second;

    // A mask edge on the area's edge still covers its pixels whole; contains() counts an edge
    // that touches as crossing.
    const QRectF area = QRectF(m_area).adjusted(kHairPixels, kHairPixels, -kHairPixels, -kHairPixels);
    bool covers = false;
    for (const MaskPiece &piece : m_maskPieces) {
        if (devicePath(piece).contains(area)) {
            covers = true;
            break;
        }
    }
    if (!covers && m_maskPieces.size() > 1)
        covers = unitedPath(mask).contains(area);
    if (m_maskCoverage.size() >= kMaxMaskCoverage)
        m_maskCoverage.clear();
    m_maskCoverage.emplace(key, covers);
    return covers;
}

QPainterPath Renderer::devicePath(const MaskPiece &piece)
{
    if (piece.path)
        return piece.transform.map(*piece.path);
    QPainterPath path;
    path.addPolygon(piece.transform.map(QPolygonF(QRectF(QPointF(0, 0), piece.picture->size()))));
    path.closeSubpath();
    return path;
}

const QPainterPath &Renderer::unitedPath(Mask &mask)
{
    // Qt cannot unite clips, so several pieces become one device-space path, built once for
    // all the siblings the mask covers.
    if (!mask.united) {
        QPainterPath united;
        for (const MaskPiece &piece : m_maskPieces) {
            const QPainterPath path = devicePath(piece);
            united = united.isEmpty() ? path : united.united(path);
        }
        mask.united = std::move(united);
    }
    return *mask.united;
}

void Renderer::applyMask(Mask &mask)
{
    m_maskPieces.clear();
    collectMaskPieces(*mask.node, mask.parent);
    if (m_maskPieces.empty()) {
        m_painter->setClipRect(QRect(), Qt::IntersectClip); // an empty mask hides everything
        return;
    }
    // A mask that lies over the whole area hides nothing, and clipping to a path costs more
    // than most drawings it clips (a reveal stays in place once it has opened).
    if (coversArea(mask))
        return;
    if (m_maskPieces.size() == 1) {
        const MaskPiece &piece = m_maskPieces.front();
        m_painter->setTransform(piece.transform);
        if (piece.path)
            m_painter->setClipPath(*piece.path, Qt::IntersectClip);
        else
            m_painter->setClipRect(QRectF(QPointF(0, 0), piece.picture->size()), Qt::IntersectClip);
        return;
    }
    m_painter->resetTransform();
    m_painter->setClipPath(unitedPath(mask), Qt::IntersectClip);
}

void Renderer::collectMaskPieces(const RenderNode &node, const QTransform &parent)
{
    const QTransform t = toQTransform(node.matrix) * parent;
    switch (node.kind) {
    case RenderNode::Kind::Group:
        for (const RenderNode &child : node.children) {
            if (child.clipDepth == 0) // masks inside a mask draw nothing, so they add nothing
                collectMaskPieces(child, t);
        }
        break;
    case RenderNode::Kind::Shape:
        if (node.shape) {
            const QPainterPath &path = m_shapes.get(*node.shape).maskPath();
            if (!path.isEmpty())
                m_maskPieces.push_back({&path, nullptr, t});
        }
        break;
    case RenderNode::Kind::Picture:
        if (node.picture && !node.picture->isNull())
            m_maskPieces.push_back({nullptr, node.picture, QTransform::fromScale(kTwipsPerPixel, kTwipsPerPixel) * t});
        break;
    }
}

bool Renderer::keepsAlpha(const Tint &tint)
{
    return tint.opacity >= 1.0 && tint.cx.aMul == 256 && tint.cx.aAdd == 0;
}

bool Renderer::isOpaque(const QImage &image)
{
    if (!image.hasAlphaChannel())
        return true;
    if (const auto known = m_opaque.find(image.cacheKey()); known != m_opaque.end())
        return known->second;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    bool opaque = true;
    for (int y = 0; y < argb.height() && opaque; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        opaque = std::all_of(line, line + argb.width(), [](QRgb pixel) { return qAlpha(pixel) == 255; });
    }
    m_opaque.emplace(image.cacheKey(), opaque);
    return opaque;
}

bool Renderer::rectangleHidesArea(const QRectF &rect, const QTransform &device) const
{
    // Upright only, so that every pixel of the area lies wholly inside: edges on the area's
    // edges count, edges a fraction inside do not.
    if (device.type() > QTransform::TxScale)
        return false;
    return device.mapRect(rect).adjusted(-kHairPixels, -kHairPixels, kHairPixels, kHairPixels).contains(QRectF(m_area));
}

bool Renderer::pictureHidesArea(const QImage &picture, const QTransform &t, const Tint &tint)
{
    return m_maskDigest == 0 && keepsAlpha(tint) && isOpaque(picture)
        && rectangleHidesArea(QRectF(QPointF(0, 0), picture.size()), QTransform::fromScale(kTwipsPerPixel, kTwipsPerPixel) * t);
}

bool Renderer::shapeHidesArea(const ShapeDef &shape, const QTransform &t, const Tint &tint)
{
    if (m_maskDigest != 0 || !keepsAlpha(tint))
        return false;
    const CachedShape &cached = m_shapes.get(shape);
    if (cached.layers.size() != 1 || !cached.layers.front().strokes.empty() || cached.layers.front().fills.size() != 1)
        return false;
    const CachedFill &fill = cached.layers.front().fills.front();
    if (!fill.quad)
        return false;
    // The four corners of its bounding box, in order: a rectangle, not a bow-tie.
    const QRectF box = QPolygonF(QList<QPointF>(fill.quad->begin(), fill.quad->end())).boundingRect();
    if (!sameQuad(*fill.quad, {box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()}, 0))
        return false;
    const FillStyle &style = *fill.style;
    if (style.kind == FillKind::Solid)
        return tint.cx.apply(style.colour).a == 255 && rectangleHidesArea(box, t);
    if (!isBitmapFill(style.kind)) {
        const std::vector<GradientRecord> &stops = style.gradient.records;
        return !stops.empty() && toQTransform(style.matrix).isInvertible()
            && std::all_of(stops.begin(), stops.end(), [&](const GradientRecord &stop) { return tint.cx.apply(stop.colour).a == 255; })
            && rectangleHidesArea(box, t);
    }
    if (!isClippedBitmapFill(style.kind))
        return false;
    const QImage *image = bitmap(style.bitmapId, tint);
    const QTransform fillMatrix = toQTransform(style.matrix);
    // The bitmap must be all there is: drawn whole, the fill's own rectangle.
    return image && isOpaque(*image) && sameQuad(*fill.quad, corners(fillMatrix, image->size()), kQuadTolerance)
        && rectangleHidesArea(QRectF(QPointF(0, 0), image->size()), fillMatrix * t);
}

void Renderer::drawShape(const ShapeDef &shape, const QTransform &t, const Tint &tint)
{
    if (tint.hidden)
        return;
    const CachedShape &cached = m_shapes.get(shape);
    m_painter->setTransform(t);
    m_painter->setOpacity(tint.opacity);
    for (const CachedLayer &layer : cached.layers) {
        for (const CachedFill &fill : layer.fills)
            drawFill(fill, t, tint);
        for (const CachedStroke &stroke : layer.strokes)
            drawStroke(stroke, t, tint);
    }
}

const QImage *Renderer::bitmap(std::uint16_t id, const Tint &tint)
{
    const auto it = m_movie->dictionary.find(id);
    if (it == m_movie->dictionary.end())
        return nullptr;
    const auto *def = std::get_if<BitmapDef>(&it->second);
    if (!def || def->image.isNull())
        return nullptr;
    return tint.recolour ? &m_bitmaps.recoloured(def->image, tint.cx) : &m_bitmaps.drawable(def->image);
}

QBrush Renderer::bitmapBrush(const FillStyle &style, const Tint &tint)
{
    const QImage *image = bitmap(style.bitmapId, tint);
    if (!image)
        return QBrush(Qt::NoBrush);
    QBrush brush(*image);
    brush.setTransform(toQTransform(style.matrix));
    return brush;
}

void Renderer::drawFill(const CachedFill &fill, const QTransform &t, const Tint &tint)
{
    const FillStyle &style = *fill.style;
    if (!isBitmapFill(style.kind)) {
        m_painter->fillPath(fill.path, tint.recolour ? vectorBrush(style, tint.cx) : fill.brush);
        return;
    }

    const QTransform fillMatrix = toQTransform(style.matrix);
    if (!fillMatrix.isInvertible())
        return;
    m_painter->setRenderHint(QPainter::SmoothPixmapTransform, isSmoothedBitmapFill(style.kind));

    if (!isClippedBitmapFill(style.kind)) {
        const QBrush brush = bitmapBrush(style, tint);
        if (brush.style() != Qt::NoBrush)
            m_painter->fillPath(fill.path, brush);
        return;
    }

    // A texture brush wraps at the edges when filtered (a seam of the opposite edge's colour
    // along the border); drawImage clamps, which is what a clipped fill needs.
    const QImage *image = bitmap(style.bitmapId, tint);
    if (!image)
        return;
    const bool smooth = isSmoothedBitmapFill(style.kind);
    const bool wholeImage = fill.quad && sameQuad(*fill.quad, corners(fillMatrix, image->size()), kQuadTolerance);
    if (wholeImage) {
        drawTransformedImage(*image, fillMatrix * t, smooth);
        m_painter->setTransform(t);
        return;
    }
    m_painter->save();
    m_painter->setClipPath(fill.path, Qt::IntersectClip);
    drawTransformedImage(*image, fillMatrix * t, smooth);
    m_painter->restore();
}

void Renderer::drawStroke(const CachedStroke &stroke, const QTransform &t, const Tint &tint)
{
    const LineStyle &style = *stroke.style;
    QBrush brush;
    if (!style.fill) {
        brush = QBrush(toQColor(tint.cx.apply(style.colour)));
    } else if (isBitmapFill(style.fill->kind)) {
        m_painter->setRenderHint(QPainter::SmoothPixmapTransform, isSmoothedBitmapFill(style.fill->kind));
        brush = bitmapBrush(*style.fill, tint);
    } else {
        brush = vectorBrush(*style.fill, tint.cx);
    }
    if (brush.style() == Qt::NoBrush)
        return;

    const StrokeStyle how = strokeStyle(style, brush, t, m_viewScale);
    const bool device = how.inDevicePixels || how.pen.isCosmetic(); // widths in device pixels
    if (!how.inDevicePixels)
        m_painter->strokePath(stroke.path, how.pen);
    if (!how.inDevicePixels && style.startCap == style.endCap)
        return; // the usual case

    // Hinted strokes, and caps drawn apart from the pen, work in device pixels when the width does.
    QBrush deviceBrush = brush;
    if (device) {
        if (brush.style() != Qt::SolidPattern)
            deviceBrush.setTransform(brush.transform() * t);
        m_painter->setTransform(QTransform());
    }
    if (how.inDevicePixels) {
        QPen pen = how.pen;
        pen.setBrush(deviceBrush);
        m_painter->strokePath(hintedPath(stroke.path, t, pen.widthF()), pen);
    }
    if (style.startCap != style.endCap) {
        if (device)
            m_painter->fillPath(capsPath(style, t.map(stroke.path), how.pen.widthF()), deviceBrush);
        else
            m_painter->fillPath(capsPath(style, stroke.path, style.width), brush);
    }
    m_painter->setTransform(t);
}

void Renderer::drawPicture(const QImage &picture, const QTransform &t, const Tint &tint)
{
    if (tint.hidden)
        return;
    const QImage &image = tint.recolour ? m_bitmaps.recoloured(picture, tint.cx) : m_bitmaps.drawable(picture);
    m_painter->setOpacity(tint.opacity);
    drawTransformedImage(image, QTransform::fromScale(kTwipsPerPixel, kTwipsPerPixel) * t, true);
}

void Renderer::drawTransformedImage(const QImage &image, const QTransform &device, bool smooth)
{
    if (const StillImageCache::Still *still = m_stills.find(image, device, smooth, m_area)) {
        if (!still->pixels.isNull()) {
            m_painter->setTransform(QTransform());
            m_painter->drawImage(still->topLeft, still->pixels);
        }
        return;
    }
    m_painter->setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    m_painter->setTransform(device);
    m_painter->drawImage(QPointF(0, 0), image);
}

} // namespace velumo::swf
