#pragma once

#include <array>

#include "platform/drawing/draw_list.h"
#include "platform/drawing/sprite.h"
#include "platform/scene/object.h"

namespace ombrevale {

/// Four points of the world: bottom left, bottom right, top right and top left of what is drawn on them.
using Quad = std::array<Vec2, 4>;

inline Quad quadOf(const Pose& pose, const Rect& local) {
    return {pose.toWorld(local.min), pose.toWorld({local.max.x, local.min.y}), pose.toWorld(local.max),
            pose.toWorld({local.min.x, local.max.y})};
}

/// One character of a font, or its outline.
struct Glyph {
    char32_t character;
    int face;
    float outline;  ///< As a share of the font's size.
    bool italic;
};

/// What a `Drawable` draws with. It adds the style of the drawable's tree to all that it is given.
class Painter {
public:
    static constexpr Rect whole_picture{{0, 0}, {1, 1}};

    /// `part` is in shares of the picture, from its bottom left. An empty sprite gives a plain colour.
    virtual void fill(const Quad& quad, const Sprite& sprite, Color color, const Rect& part = whole_picture) = 0;
    /// `pen` is on the baseline, in the pose's units.
    virtual void write(const Glyph& glyph, const Pose& pose, Vec2 pen, float size, Color color) = 0;
    virtual const TreeStyle& style() const = 0;

    /// A whole picture at its own size, with its pivot at the pose.
    void place(const Sprite& sprite, const Pose& pose, Color color) {
        const Vec2 corner = -sprite.size() * sprite.picture()->pivot;
        fill(quadOf(pose, {corner, corner + sprite.size()}), sprite, color);
    }

protected:
    ~Painter() = default;
};

}  // namespace ombrevale
