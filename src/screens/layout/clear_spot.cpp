/*
 * Finds a place and scale for a card near a wanted point, clear of obstacles and preferably hiding
 * no island. nearestClearSpot scores a grid of places at each scale, largest first, from the rects
 * and limits in a SpotSearch. The other functions yield values that suit it: anywhereIn the room,
 * drawnIslands and displayControls the rects to avoid, fingerScale a lower limit for the scale.
 */
#include "screens/layout/clear_spot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "platform/drawing/camera.h"
#include "platform/drawing/sprite_renderer.h"
#include "platform/scene/object.h"
#include "platform/widgets/button.h"
#include "screens/eagle_eyes.h"
#include "screens/selection/monitor.h"
#include "towers/building.h"
#include "towers/island_button.h"
#include "towers/toy.h"

namespace ombrevale {

namespace {

/// The sizes tried, largest first: a smaller one fits between the islands of a crowded map.
constexpr std::array scales{1.0f, 0.85f, 0.72f, 0.6f, 0.5f};
/// How much further off it will stand to leave one more island in view: any distance on the screen.
constexpr float detour_per_island = 1000;
/// Of the screen's height: the least that a finger hits with ease.
constexpr float finger = 0.072f;
/// The most spots looked at along either side of the room. A screen takes some hundred; a damaged template can make a
/// card as large as the world, where a step no longer even moves the spot, and the search must still end.
constexpr int most_spots_a_side = 400;

Vec2 nearestIn(const Rect& rect, Vec2 point) {
    return {std::clamp(point.x, rect.min.x, rect.max.x), std::clamp(point.y, rect.min.y, rect.max.y)};
}

// Scales in falling order within both limits: from 0.9 down to 0.55 this gives 0.9, 0.85, 0.72,
// 0.6 and 0.55.
std::vector<float> sizesBetween(float largest, float smallest) {
    std::vector<float> sizes;
    if (largest < 1) sizes.push_back(largest);
    for (const float scale : scales) {
        if (scale >= smallest && scale <= largest) sizes.push_back(scale);
    }
    // The list is never empty, and a smallest scale above 1 is cut to 1.
    if (sizes.empty() || sizes.back() > smallest) sizes.push_back(std::min(smallest, 1.0f));
    return sizes;
}

}  // namespace

int countOverlaps(const Rect& rect, const std::vector<Rect>& others) {
    return static_cast<int>(std::ranges::count_if(others, [&rect](const Rect& other) { return other.overlaps(rect); }));
}

Rect grown(const Rect& rect, float by) {
    return {rect.min - Vec2{by, by}, rect.max + Vec2{by, by}};
}

Rect united(const Rect& a, const Rect& b) {
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

std::optional<Spot> nearestClearSpot(const SpotSearch& search) {
    // The footprint and the parts are relative to the place and shrink with the scale; islands and
    // obstacles are not.
    const auto at = [](const Rect& rect, Vec2 place, float scale) {
        return Rect{place + rect.min * scale, place + rect.max * scale};
    };
    const auto hidesAt = [&](Vec2 place, float scale) {
        // Without parts the whole footprint counts as solid. With them, an island in a gap between
        // parts is not hidden, and one under two parts counts once.
        if (search.parts.empty()) return countOverlaps(at(search.footprint, place, scale), search.islands);
        return static_cast<int>(std::ranges::count_if(search.islands, [&](const Rect& island) {
            return std::ranges::any_of(search.parts,
                                       [&](const Rect& part) { return at(part, place, scale).overlaps(island); });
        }));
    };
    // An obstacle rules a spot out, whereas an island only adds to its cost.
    const auto isFree = [&](const Rect& taken, Vec2 place, float scale) {
        return std::ranges::none_of(search.obstacles, [&](const Rect& obstacle) {
            if (search.parts.empty()) return obstacle.overlaps(taken);
            return std::ranges::any_of(search.parts,
                                       [&](const Rect& part) { return at(part, place, scale).overlaps(obstacle); });
        });
    };
    std::optional<Spot> found;
    float best = std::numeric_limits<float>::max();
    for (const float scale : sizesBetween(search.largest, search.smallest)) {
        // With anywhereIn, a card too large for the area gets a room whose minimum exceeds its
        // maximum; the loops then find nothing and a smaller scale is tried.
        const Rect room = search.room(scale);
        float y = room.max.y;
        for (int row = 0; row < most_spots_a_side && y >= room.min.y; ++row, y -= search.step) {
            float x = room.min.x;
            for (int column = 0; column < most_spots_a_side && x <= room.max.x; ++column, x += search.step) {
                const Vec2 place{x, y};
                const Rect taken = at(search.footprint, place, scale);
                const int hides = hidesAt(place, scale);
                // Lower is better. An edge 2 away, a place 6 away and one hidden island score 2 +
                // 3 + 1000 = 1005.
                const float away = distance(nearestIn(taken, search.wanted), search.wanted) +
                                   distance(place, search.wanted) / 2 + detour_per_island * static_cast<float>(hides);
                // The comparison comes first, so obstacles are tested only for a spot that would
                // win. On a tie the earlier spot stays: larger scale, then higher, then further
                // left.
                if (away >= best || !isFree(taken, place, scale)) continue;
                best = away;
                found = Spot{place, scale, hides};
            }
        }
        // One hidden island costs 1000 by itself, so a lower score means that none is hidden and
        // shrinking further is pointless.
        if (best < detour_per_island) break;
    }
    return found;
}

std::function<Rect(float scale)> anywhereIn(const Rect& area, const Rect& footprint) {
    // The rects are captured by copy, so the function can outlive the arguments. An area from 0 to
    // 10 and a footprint from -1 to 1 allow places from 0.5 to 9.5 at scale 0.5.
    return [area, footprint](float scale) {
        return Rect{area.min - footprint.min * scale, area.max - footprint.max * scale};
    };
}

std::vector<Rect> drawnIslands(const Island_Button* except) {
    std::vector<Rect> rects;
    if (!Monitor::Instance) return rects;
    for (const auto& [name, island] : Monitor::Instance->islands) {
        if (island.get() == except || island->invisible || island->isHidden()) continue;
        const Ref<SpriteRenderer> picture = island->My_sprite();
        Rect drawn = picture ? picture->visibleRect() : island->pictureRect();
        const Ref<SpriteRenderer> tower =
            island->my_toy && island->my_toy->building ? island->my_toy->building->tower_sprite : nullptr;
        // A tower may reach beyond its island's picture, so both count as one rect.
        if (tower && tower->activeAndEnabled()) drawn = united(drawn, tower->visibleRect());
        rects.push_back(drawn);
    }
    return rects;
}

void addShownRects(const Object& object, std::vector<Rect>& rects, float margin) {
    const Rect own = object.worldRect();
    // Only the last rect added is compared. A covered object adds nothing, but its children are
    // still visited, as they may stick out.
    const bool covered = !rects.empty() && rects.back().contains(own.min) && rects.back().contains(own.max);
    if (own.size().x > 0 && !covered) rects.push_back(grown(own, margin));
    for (const Object* child : object.childList()) {
        if (child->activeSelf()) addShownRects(*child, rects, margin);
    }
}

std::vector<Rect> displayControls(float margin, const std::vector<const Object*>& except) {
    std::vector<Rect> rects;
    if (!EagleEyes::Instance) return rects;
    for (const Ref<Object>& control : EagleEyes::Instance->map_covers) {
        if (!control || !control->activeInHierarchy() || std::ranges::find(except, control.get()) != except.end())
            continue;
        addShownRects(*control, rects, margin);
    }
    return rects;
}

float fingerScale(float side) {
    // In a view 10 high, a side of 1 needs a scale of 0.72. A side that is too small even at full
    // size is held at 1, not enlarged.
    const float needed = side > 0 ? finger * Camera::view().size().y / side : 1;
    return std::clamp(needed, SpotSearch::smallest_scale, 1.0f);
}

float fingerScale(const Object& root, float scale_now) {
    float needed = SpotSearch::smallest_scale;
    for (const Ref<Button>& button : root.getAllInChildren<Button>()) {
        if (!button->activeAndEnabled()) continue;
        // The world size already includes the current scale, so dividing gives the size at scale
        // 1; scale_now must not be 0.
        const Vec2 size = button->object().worldRect().size() / scale_now;
        // The button with the smallest shorter side decides for the whole card.
        needed = std::max(needed, fingerScale(std::min(size.x, size.y)));
    }
    return needed;
}

}  // namespace ombrevale
