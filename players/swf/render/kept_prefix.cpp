#include "players/swf/render/kept_prefix.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace velumo::swf {

DrawingKey DrawingKey::of(const void *shape, qint64 picture, const QTransform &device,
                          const ColorTransform &colour, std::uint64_t masks)
{
    DrawingKey key;
    key.shape = shape;
    key.picture = picture;
    key.m11 = device.m11();
    key.m12 = device.m12();
    key.m13 = device.m13();
    key.m21 = device.m21();
    key.m22 = device.m22();
    key.m23 = device.m23();
    key.m31 = device.m31();
    key.m32 = device.m32();
    key.m33 = device.m33();
    key.colour = colour;
    key.masks = masks;
    return key;
}

std::uint64_t foldDigest(std::uint64_t digest, std::uint64_t value)
{
    // splitmix64's finaliser over the running value: every input bit reaches every output bit.
    std::uint64_t z = digest + 0x9e3779b97f4a7c15ULL + value * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

std::uint64_t foldDigest(std::uint64_t digest, const QTransform &t)
{
    for (const qreal v : {t.m11(), t.m12(), t.m13(), t.m21(), t.m22(), t.m23(), t.m31(), t.m32(), t.m33()})
        digest = foldDigest(digest, std::bit_cast<std::uint64_t>(double(v)));
    return digest;
}

KeptPrefix::Plan KeptPrefix::plan(const std::vector<DrawingKey> &drawings, const QImage &target,
                                  const QRect &area) const
{
    Plan plan;
    const bool fits = !m_pixels.isNull() && m_area == area && m_targetSize == target.size()
                      && m_pixels.format() == target.format();
    if (fits && !m_kept.empty() && m_kept.size() <= drawings.size()
        && std::equal(m_kept.begin(), m_kept.end(), drawings.begin()))
        plan.reuse = int(m_kept.size());

    const auto differ = std::mismatch(drawings.begin(), drawings.end(), m_previous.begin(), m_previous.end());
    const int repeated = int(differ.first - drawings.begin());
    if (repeated > plan.reuse)
        plan.captureAt = repeated;
    return plan;
}

void KeptPrefix::restore(QImage &target) const
{
    const int bytes = m_area.width() * (target.depth() / 8);
    const int offset = m_area.x() * (target.depth() / 8);
    for (int y = 0; y < m_area.height(); ++y)
        std::memcpy(target.scanLine(m_area.y() + y) + offset, m_pixels.constScanLine(y), std::size_t(bytes));
}

void KeptPrefix::capture(const QImage &target, const QRect &area, const std::vector<DrawingKey> &drawings,
                         int count)
{
    if (m_pixels.size() != area.size() || m_pixels.format() != target.format())
        m_pixels = QImage(area.size(), target.format());
    const int bytes = area.width() * (target.depth() / 8);
    const int offset = area.x() * (target.depth() / 8);
    for (int y = 0; y < area.height(); ++y)
        std::memcpy(m_pixels.scanLine(y), target.constScanLine(area.y() + y) + offset, std::size_t(bytes));
    m_area = area;
    m_targetSize = target.size();
    m_kept.assign(drawings.begin(), drawings.begin() + count);
}

void KeptPrefix::endPaint(std::vector<DrawingKey> &drawings)
{
    m_previous.swap(drawings);
    drawings.clear();
}

void KeptPrefix::clear()
{
    m_previous.clear();
    m_kept.clear();
    m_pixels = QImage();
    m_area = QRect();
    m_targetSize = QSize();
}

} // namespace velumo::swf
