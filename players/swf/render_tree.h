#pragma once

// What one painted frame consists of: the runtime builds this tree from its display lists,
// the renderer paints it. Children are in ascending depth order. The tree owns its pictures and
// refers only to the movie's definitions besides, so it can be painted after the runtime has
// moved on, on another thread, while whoever paints it keeps the movie alive.

#include "players/swf/model.h"

#include <QImage>

#include <memory>
#include <vector>

namespace velumo::swf {

struct RenderNode
{
    enum class Kind { Group, Shape, Picture };

    Kind kind = Kind::Group;
    const ShapeDef *shape = nullptr;  // Kind::Shape
    std::shared_ptr<const QImage> picture; // Kind::Picture: drawn at the origin, 20 twips per pixel, smoothed
    Matrix matrix;                    // to the parent's space
    ColorTransform colorTransform;    // this node's own; the renderer composes down the tree
    int depth = 0;
    int clipDepth = 0; // > 0: a mask for the following siblings up to this depth, not drawn itself
    bool visible = true;
    std::vector<RenderNode> children; // Kind::Group
};

} // namespace velumo::swf
