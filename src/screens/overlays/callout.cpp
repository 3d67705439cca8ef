#include "screens/overlays/callout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <limits>

#include "controls/buttons/my_button.h"
#include "controls/visuals/glowing_chain.h"
#include "flow/central.h"
#include "platform/core/time.h"
#include "platform/drawing/sprite_renderer.h"
#include "platform/scene/scene.h"
#include "platform/widgets/canvas.h"
#include "screens/eagle_eyes.h"
#include "screens/selection/monitor.h"
#include "towers/building.h"
#include "towers/island_button.h"
#include "towers/toy.h"

namespace ombrevale {
namespace {

constexpr float ring_margin = 0.16f;
constexpr float arrow_room = 0.95f;
constexpr float obstacle_margin = 0.12f;
constexpr float search_step = 0.15f;
/// A pulsing button must not make the card tremble.
constexpr float tolerated_drift = 0.3f;
/// How much further off the card will stand to leave one more island in view: any distance on the screen.
constexpr float detour_per_island = 1000;
constexpr float island_margin = 0.06f;
/// The sizes a card may take, largest first: a smaller one fits between the islands of a crowded map.
constexpr std::array card_scales{1.0f, 0.85f, 0.72f, 0.6f, 0.5f};
constexpr float bob_height = 0.09f;
constexpr float bob_speed = 6;

// The strips of the screen that the display between levels uses. In a level the card keeps clear of the display's
// own controls instead, and may use the room between them.
constexpr Vec2 low_margins{1.4f, 1.45f};
constexpr Vec2 high_margins{1.3f, 1.3f};
constexpr Vec2 in_level_margins{0.15f, 0.15f};

Rect grown(const Rect& rect, float by) {
    return {rect.min - Vec2{by, by}, rect.max + Vec2{by, by}};
}

Rect united(const Rect& a, const Rect& b) {
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

Vec2 nearestIn(const Rect& rect, Vec2 point) {
    return {std::clamp(point.x, rect.min.x, rect.max.x), std::clamp(point.y, rect.min.y, rect.max.y)};
}

/// A picture's rectangle in the world.
Rect drawnRect(const SpriteRenderer& picture) {
    const Vec2 size = picture.sprite.size() * picture.object().worldScale().xy();
    return Rect::around(picture.position2D(), {std::abs(size.x), std::abs(size.y)});
}

Ref<Object> shown(const std::string& name) {
    const Ref<Object> found = name.empty() ? nullptr : Scene::find(name);
    return found && found->activeInHierarchy() ? found : nullptr;
}

}  // namespace

void Callout::onEnable() {
    placed_for_.reset();
    age_ = 0;
    dismissed_ = false;
    if (!yields_to_commands) return;
    MyButton::onButtonClicked.subscribe(this, [this](const std::string&, const std::string&) { Dismiss(); });
}

void Callout::onDisable() {
    MyButton::onButtonClicked.unsubscribe(this);
}

void Callout::Dismiss() {
    if (!std::exchange(dismissed_, true)) on_dismiss();
}

Ref<Object> Callout::shownTarget() const {
    if (target_parent.empty()) return shown(target);
    const Ref<Object> parent = shown(target_parent);
    if (!parent) return nullptr;
    for (Object* child : parent->childList()) {
        if (child->name == target && child->activeSelf()) return child;
    }
    return nullptr;
}

void Callout::lateUpdate() {
    Canvas::followCamera();
    std::vector<Rect> obstacles = rectsToKeepClear();
    const Ref<Object> pointed_at = shownTarget();
    ring->setActive(pointed_at);
    if (pointed_at) {
        const Rect circled = ringAround(*pointed_at);
        ring->setLocalPosition(circled.centre());
        ring->setSize(circled.size());
        obstacles.push_back(grown(circled, arrow_room));
        placeCard(circled.centre(), obstacles);
        obstacles.pop_back();
        aimArrow(circled, obstacles);
    } else {
        arrow->setActive(false);
        // It stays put when its target goes away.
        placeCard(placed_for_.value_or(Vec2{0, object().localRect().max.y}), obstacles);
    }

    if (Time::scale() > 0) age_ += Time::realDelta();
    if (lifespan > 0 && age_ > lifespan) Dismiss();
}

bool Callout::inLevel() {
    return Monitor::Instance && Central::Instance && Central::Instance->state == GameState::InGame;
}

std::vector<Rect> Callout::rectsToKeepClear() const {
    std::vector<Rect> rects;
    if (inLevel() && EagleEyes::Instance) {
        for (const Ref<Object>& control : EagleEyes::Instance->map_covers) {
            if (control && control->activeInHierarchy()) addRectsOf(*control, rects);
        }
    }
    for (const std::string& name : keep_clear) {
        if (const Ref<Object> other = shown(name)) addRectsOf(*other, rects);
    }
    for (const Object* sibling : object().parent()->childList()) {
        if (sibling == &object()) break;  // The cards that came first keep their places.
        const Ref<Callout> earlier = sibling->get<Callout>();
        if (earlier && earlier->activeAndEnabled()) addRectsOf(*earlier->card, rects);
    }
    return rects;
}

void Callout::addRectsOf(const Object& other, std::vector<Rect>& rects) const {
    const Rect own = rectOf(other);
    const bool covered = !rects.empty() && rects.back().contains(own.min) && rects.back().contains(own.max);
    if (own.size().x > 0 && !covered) rects.push_back(grown(own, obstacle_margin));
    for (const Object* child : other.childList()) {
        if (child->activeSelf()) addRectsOf(*child, rects);
    }
}

Rect Callout::rectOf(const Object& other) const {
    const Rect world = other.worldRect();
    return {object().pose().toLocal(world.min), object().pose().toLocal(world.max)};
}

// A control's price tag hangs below it, and the ring takes it in rather than crossing it. A control at the screen's
// edge leaves the ring little room there, so the ring keeps to the screen.
Rect Callout::ringAround(const Object& pointed_at) const {
    Rect rect = rectOf(pointed_at);
    for (const Object* child : pointed_at.childList()) {
        if (child->name != "price" || !child->activeSelf()) continue;
        rect = united(rect, rectOf(*child));
    }
    const Rect ring = radius > 0 ? Rect::around(rect.centre(), Vec2{radius, radius} * 2) : grown(rect, ring_margin);
    const Rect screen = object().localRect();
    const auto into = [](float low, float high, float lowest, float highest) {
        return std::max(lowest - low, 0.0f) + std::min(highest - high, 0.0f);
    };
    const Vec2 shift{into(ring.min.x, ring.max.x, screen.min.x, screen.max.x),
                     into(ring.min.y, ring.max.y, screen.min.y, screen.max.y)};
    return {ring.min + shift, ring.max + shift};
}

std::vector<Rect> Callout::islandRects() const {
    std::vector<Rect> rects;
    if (!inLevel()) return rects;
    for (const auto& [name, island] : Monitor::Instance->islands) {
        if (island->invisible || island->isHidden()) continue;
        // An island with a tower shows the tower above it; the castle is one of these.
        Rect drawn = island->pictureRect();
        const Ref<SpriteRenderer> tower =
            island->my_toy && island->my_toy->building ? island->my_toy->building->tower_sprite : nullptr;
        if (tower && tower->activeAndEnabled()) drawn = united(drawn, drawnRect(*tower));
        rects.push_back(grown({object().pose().toLocal(drawn.min), object().pose().toLocal(drawn.max)}, island_margin));
    }
    return rects;
}

// Lit by the path they belong to, arrows glow a few seconds of game time, which a card that waited its turn, or one
// read at speed, outlasts. So the card keeps them lit, and they fade out by themselves once it is gone.
std::vector<Rect> Callout::lightArrows() const {
    std::vector<Rect> rects;
    if (!inLevel()) return rects;
    for (const Ref<Object>& chain : Monitor::Instance->path_arrows) {
        if (!chain || std::ranges::count(shows, chain->name) == 0) continue;
        chain->setActive(true);
        if (const Ref<GlowingChain> glow = chain->get<GlowingChain>()) glow->TurnMeOn(false);
        for (const Object* link : chain->childList()) {
            const Ref<SpriteRenderer> picture = link->get<SpriteRenderer>();
            if (!picture) continue;
            const Rect drawn = drawnRect(*picture);
            rects.push_back(
                grown({object().pose().toLocal(drawn.min), object().pose().toLocal(drawn.max)}, island_margin));
        }
    }
    return rects;
}

Rect Callout::cardFootprint() const {
    // The card's tick stands out past its corner, and must not hide an island either.
    Rect drawn = rectOf(*card);
    for (const Object* part : card->childList()) {
        if (part->activeSelf() && part->size().x > 0) drawn = united(drawn, rectOf(*part));
    }
    const Vec2 centre = card->localPosition().xy();
    return {drawn.min - centre, drawn.max - centre};
}

void Callout::placeCard(Vec2 wanted, const std::vector<Rect>& obstacles) {
    const float scale_now = card->localScale().x;
    const Rect footprint = cardFootprint();
    const Rect full{footprint.min / scale_now, footprint.max / scale_now};
    const auto takenAt = [&full](Vec2 centre, float scale) {
        return Rect{centre + full.min * scale, centre + full.max * scale};
    };
    const auto isFree = [&](const Rect& taken) {
        return std::ranges::none_of(obstacles, [&](const Rect& obstacle) { return obstacle.overlaps(taken); });
    };
    // What the card speaks of must stay in view as much as the islands.
    std::vector<Rect> islands = islandRects();
    std::ranges::copy(lightArrows(), std::back_inserter(islands));
    const auto hidden = [&](const Rect& taken) {
        return std::ranges::count_if(islands, [&](const Rect& island) { return island.overlaps(taken); });
    };
    // A tower built under a settled card moves it, as does anything else that it would now hide or cover.
    const bool settled = placed_for_ && distance(*placed_for_, wanted) < tolerated_drift;
    const Rect now = takenAt(card->localPosition().xy(), scale_now);
    // One that had to hide an island looks again, since what was in its way may have gone.
    if (settled && isFree(grown(now, -obstacle_margin)) && hidden(now) == 0) return;
    placed_for_ = wanted;

    // The nearest spot that hides no island, at the largest size that has one; else the one that hides fewest.
    const Rect screen = object().localRect();
    const Vec2 low = inLevel() ? in_level_margins : low_margins;
    const Vec2 high = inLevel() ? in_level_margins : high_margins;
    float best = std::numeric_limits<float>::max();
    for (const float scale : card_scales) {
        const Rect room{screen.min + low - full.min * scale, screen.max - high - full.max * scale};
        for (float y = room.max.y; y >= room.min.y; y -= search_step) {
            for (float x = room.min.x; x <= room.max.x; x += search_step) {
                const Rect taken = takenAt({x, y}, scale);
                const auto hides = hidden(taken);
                const float away = distance(nearestIn(taken, wanted), wanted) + distance(Vec2{x, y}, wanted) / 2 +
                                   detour_per_island * static_cast<float>(hides);
                if (away >= best || !isFree(taken)) continue;
                best = away;
                card->setLocalPosition(Vec2{x, y});
                card->setLocalScale({scale, scale, 1});
            }
        }
        if (best < detour_per_island) return;
    }
}

void Callout::aimArrow(const Rect& circled, const std::vector<Rect>& obstacles) {
    const Vec2 from =
        nearestIn(Rect::around(card->localPosition().xy(), card->size() * card->localScale().x), circled.centre());
    const Vec2 outward = (from - circled.centre()).normalized();
    const Vec2 half = circled.size() / 2;
    const Vec2 rim = circled.centre() + outward * half;
    const Vec2 tail = rim + outward * arrow->size().y * 0.8f;
    arrow->setActive(std::ranges::none_of(obstacles, [tail](const Rect& obstacle) { return obstacle.contains(tail); }));
    arrow->setLocalPosition(rim + outward * bob_height * (1 + std::sin(Time::real() * bob_speed)));
    arrow->setLocalRotation(outward.angle() - 90);  // Its picture points down.
}

}  // namespace ombrevale
