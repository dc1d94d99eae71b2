#pragma once

#include "players/swf/render/renderer.h"

#include <memory>
#include <vector>

namespace velumo::swf {

// Paints each frame as horizontal bands at the same time, one Renderer (with its own caches)
// per band, for a machine with cores that nothing else uses. The calling thread and any threads
// Qt's global pool has free take the bands in turn until all are painted. Against one Renderer,
// a few pixels may differ by a level or two. The template player asks for one band (see
// kDefaultBands) unless it is told otherwise.
class BandedRenderer
{
public:
    // The same bands on every machine, so that a project gives the same frames everywhere.
    // One band by default: while an album is made the encoder keeps the other core busy, and
    // every extra band pays again for the frame's mask clips, paths and pictures (two bands
    // took a fifth more processor time per album frame, and the album took longer).
    static constexpr int kDefaultBands = 1;

    explicit BandedRenderer(int bands = kDefaultBands);
    ~BandedRenderer();

    void paint(QImage &target, const RenderNode &root, const Movie &movie);
    void clearCache();

    int bandCount() const { return int(m_renderers.size()); }

private:
    std::vector<std::unique_ptr<Renderer>> m_renderers;
};

} // namespace velumo::swf
