#pragma once

#include "players/swf/render/renderer.h"

#include <memory>
#include <vector>

namespace velumo::swf {

// Paints each frame as horizontal bands at the same time, one Renderer (with its own caches)
// per band, so that painting uses the core the album encoder leaves free. The calling thread
// and any threads Qt's global pool has free take the bands in turn until all are painted.
// Against one Renderer, a few pixels may differ by a level or two.
class BandedRenderer
{
public:
    // The same bands on every machine, so that a project gives the same frames everywhere.
    // Four bands measured slower than two: each band pays for its own mask clips and pictures.
    static constexpr int kDefaultBands = 2;

    explicit BandedRenderer(int bands = kDefaultBands);
    ~BandedRenderer();

    void paint(QImage &target, const RenderNode &root, const Movie &movie);
    void clearCache();

    int bandCount() const { return int(m_renderers.size()); }

private:
    std::vector<std::unique_ptr<Renderer>> m_renderers;
};

} // namespace velumo::swf
