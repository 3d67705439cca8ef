#pragma once

#include <vector>

#include "platform/core/color.h"
#include "platform/core/vector.h"

namespace ombrevale {

class Drawable;
class Object;
class Sprite;

/// Where something is among all that is drawn; the greater is on top.
struct Depth {
    bool on_screen_canvas = false;
    int order = 0;
    float z = 0;

    auto operator<=>(const Depth&) const = default;
};

/// What an object's ancestors, and its own components, make of its look.
struct TreeStyle {
    Color tint;
    float zoom = 1;  ///< Points of the world are drawn at `point * zoom + shift`.
    Vec2 shift;
    const Sprite* stand_in = nullptr;  ///< For the object's own image only.
    bool blocks_pointer = true;
    bool in_canvas = false;
    Depth depth;
};

/// Everything visible, from back to front. Drawing and the hit test share it, so they cannot disagree.
class DrawList {
public:
    struct Item {
        Drawable* drawable;
        TreeStyle style;
    };

    /// Valid until the scene changes.
    const std::vector<const Item*>& collect();

private:
    void visit(const Object& object, TreeStyle style);

    std::vector<Item> items_;
    std::vector<const Item*> sorted_;
};

}  // namespace ombrevale
