/*
 * Walks the active objects from the roots down, passes each one's style on to its children, and
 * sorts what was found by depth.
 */
#include "platform/drawing/draw_list.h"

#include <algorithm>

#include "platform/drawing/drawable.h"
#include "platform/scene/scene.h"

namespace ombrevale {

const std::vector<const DrawList::Item*>& DrawList::collect() {
    items_.clear();
    for (const Object* root : Scene::roots()) {
        if (root->activeSelf()) visit(*root, {});
    }
    sorted_.clear();
    // Pointers are taken only after the walk, because a growing `items_` may move its elements.
    for (const Item& item : items_) sorted_.push_back(&item);
    std::ranges::sort(sorted_, [](const Item* a, const Item* b) {
        // Equal depths go by address, which is the order of the walk, so later siblings and
        // children land on top.
        return a->style.depth == b->style.depth ? a < b : a->style.depth < b->style.depth;
    });
    return sorted_;
}

void DrawList::visit(const Object& object, TreeStyle style) {
    // A walk of thousands of objects mostly waits on memory: the children are fetched while their parent is drawn.
    for (const Object* child : object.childList()) child->prefetchForWalk();
    style.stand_in = nullptr;
    for (Component* look : object.looks()) {
        if (look->activeAndEnabled()) look->styleTree(style);
    }

    // Kept apart from `style.tint`, so that a drawable tints the children but not the other
    // drawables of its own object.
    Color below = style.tint;
    for (Component* look : object.looks()) {
        Drawable* drawable = look->activeAndEnabled() ? look->asDrawable() : nullptr;
        if (!drawable) continue;
        const float z = object.position().z;
        // A NaN compares with nothing and would break the sort's ordering. Inside a canvas the
        // depth from the style stands.
        if (!style.in_canvas) style.depth = {false, drawable->order, std::isnan(z) ? 0 : z};
        items_.push_back({drawable, style});
        if (drawable->tints_children) below = below * drawable->color;
    }

    style.tint = below;
    for (const Object* child : object.childList()) {
        if (child->activeSelf()) visit(*child, style);
    }
}

}  // namespace ombrevale
