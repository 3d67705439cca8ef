#pragma once

#include "platform/core/color.h"
#include "platform/scene/component.h"

namespace ombrevale {

class Painter;

/// Base of everything that is drawn; disable it to hide it.
///
/// On the map, a higher `order` is drawn on top, and within one order a larger z. Below a canvas, child order decides.
class Drawable : public Component {
public:
    Color color;
    int order = 0;
    bool additive = false;
    bool tints_children = false;  ///< Multiplies everything drawn below its object by `color`.

    Drawable* asDrawable() final { return this; }
    /// Must change nothing that the game can see: a headless run never calls it.
    virtual void draw(Painter& painter) = 0;
    /// Whether it stops the pointer at this point of the world.
    virtual bool catchesPointer(Vec2 /*world_point*/) const { return false; }

    DESCRIBE_FIELDS(Drawable, (), color, order, additive, tints_children)
};

}  // namespace ombrevale
