#pragma once

#include <vector>

#include "platform/drawing/drawable.h"
#include "platform/drawing/sprite.h"

namespace ombrevale {

/// Draws a ribbon through points: a beam, a drawn stroke, a road. The picture's x runs along it.
class LineRenderer final : public Drawable {
public:
    std::vector<Vec2> points;
    bool world_space = true;  ///< Otherwise the points are local to the object.
    float width = 0.1f;
    Sprite sprite;          ///< Without one the ribbon is plain.
    float tile_length = 0;  ///< The picture repeats after this length; at 0 it is stretched over the whole line.
    float scroll = 0;       ///< Shifts a repeating picture, in tiles.

    void draw(Painter& painter) override;

    DESCRIBE_FIELDS(LineRenderer, (Drawable), points, world_space, width, sprite, tile_length, scroll)
};

}  // namespace ombrevale
