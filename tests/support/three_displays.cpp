/*
 * Joins the visible part of an island's picture with that of its tower, when one is shown, into
 * the smallest rectangle around both.
 */
#include "support/three_displays.h"

#include <algorithm>
#include <cmath>

#include "platform/drawing/sprite_renderer.h"
#include "platform/scene/object.h"
#include "towers/building.h"
#include "towers/island_button.h"
#include "towers/toy.h"

namespace ombrevale {

Rect drawnIsland(Island_Button& island) {
    const Ref<SpriteRenderer> picture = island.My_sprite();
    const Rect drawn = picture ? picture->visibleRect() : island.pictureRect();
    // An island may have no toy, and a toy no building, so each link is tested before the next.
    const Ref<SpriteRenderer> tower =
        island.my_toy && island.my_toy->building ? island.my_toy->building->tower_sprite : nullptr;
    if (!tower || !tower->activeAndEnabled()) return drawn;
    const Rect shown = tower->visibleRect();
    return {{std::min(drawn.min.x, shown.min.x), std::min(drawn.min.y, shown.min.y)},
            {std::max(drawn.max.x, shown.max.x), std::max(drawn.max.y, shown.max.y)}};
}

}  // namespace ombrevale
