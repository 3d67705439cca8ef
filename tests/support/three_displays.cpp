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
    Rect drawn = island.pictureRect();
    const Ref<SpriteRenderer> tower =
        island.my_toy && island.my_toy->building ? island.my_toy->building->tower_sprite : nullptr;
    if (!tower || !tower->activeAndEnabled()) return drawn;
    const Vec2 size = tower->sprite.size() * tower->object().worldScale().xy();
    const Rect picture = Rect::around(tower->position2D(), {std::abs(size.x), std::abs(size.y)});
    return {{std::min(drawn.min.x, picture.min.x), std::min(drawn.min.y, picture.min.y)},
            {std::max(drawn.max.x, picture.max.x), std::max(drawn.max.y, picture.max.y)}};
}

}  // namespace ombrevale
