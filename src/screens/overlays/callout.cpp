#include "screens/overlays/callout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <limits>

#include "controls/buttons/my_button.h"
#include "controls/visuals/glowing_chain.h"
#include "flow/central.h"
#include "platform/core/numbers.h"
#include "platform/core/time.h"
#include "platform/drawing/camera.h"
#include "platform/drawing/sprite_renderer.h"
#include "platform/scene/scene.h"
#include "platform/widgets/canvas.h"
#include "screens/eagle_eyes.h"
#include "screens/layout/clear_spot.h"
#include "screens/selection/monitor.h"
#include "towers/building.h"
#include "towers/island_button.h"
#include "towers/toy.h"

namespace ombrevale {
namespace {

constexpr float ring_margin = 0.16f;
/// The ring's line lies at 60 of the picture's 70 from its middle.
constexpr float ring_line = 60.0f / 70;
/// Between the ring's line and what it takes in.
constexpr float oval_margin = 0.03f;
constexpr float arrow_room = 0.95f;
constexpr float obstacle_margin = 0.12f;
constexpr float search_step = 0.15f;
/// A pulsing button must not make the card tremble.
constexpr float tolerated_drift = 0.3f;
constexpr float island_margin = 0.06f;
constexpr float bob_height = 0.09f;
constexpr float bob_speed = 6;
/// The turns away from the card's side, in degrees, that the arrow may take to leave an island in sight.
constexpr std::array arrow_turns{0.0f, 30.0f, -30.0f, 60.0f, -60.0f, 90.0f, -90.0f};

// The strips of the screen that the display between levels uses. In a level the card keeps clear of the display's
// own controls instead, and may use the room between them.
constexpr Vec2 low_margins{1.4f, 1.45f};
constexpr Vec2 high_margins{1.3f, 1.3f};
constexpr Vec2 in_level_margins{0.15f, 0.15f};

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
    std::vector<Rect> world;
    addShownRects(other, world, 0);
    for (const Rect& each : world) rects.push_back(grown(localOf(each), obstacle_margin));
}

Rect Callout::rectOf(const Object& other) const {
    return localOf(other.worldRect());
}

Rect Callout::localOf(const Rect& world) const {
    return {object().pose().toLocal(world.min), object().pose().toLocal(world.max)};
}

// A control's price tag hangs below it, and the ring takes it in rather than crossing it. A control at the screen's
// edge leaves the ring little room there, so the ring keeps to the screen.
Rect Callout::ringAround(const Object& pointed_at) const {
    Rect rect = rectOf(pointed_at);
    // The layer of the cards may be drawn a little smaller than the screen, whose edge is what the ring must keep to.
    const Rect screen = localOf(Camera::view());
    for (const Object* child : pointed_at.childList()) {
        if (child->name != "price" || !child->activeSelf()) continue;
        if (radius <= 0) {
            if (const std::optional<Rect> oval = ovalAround(rect, rectOf(*child), screen)) return *oval;
        }
        rect = united(rect, rectOf(*child));  // Else it passes under the price at least.
    }
    const Rect ring = radius > 0 ? Rect::around(rect.centre(), Vec2{radius, radius} * 2) : grown(rect, ring_margin);
    const auto into = [](float low, float high, float lowest, float highest) {
        return std::max(lowest - low, 0.0f) + std::min(highest - high, 0.0f);
    };
    const Vec2 shift{into(ring.min.x, ring.max.x, screen.min.x, screen.max.x),
                     into(ring.min.y, ring.max.y, screen.min.y, screen.max.y)};
    return {ring.min + shift, ring.max + shift};
}

// The controls with a price are round, and the tag is a pill. The ring's line passes outside both, and its picture
// stays on the screen: near the screen's edge, where a circle around both would not fit, it becomes a slight oval, a
// little wider than high. The smallest such ring is found once for each place of the control.
std::optional<Rect> Callout::ovalAround(const Rect& control, const Rect& price, const Rect& screen) const {
    if (oval_for_ && oval_for_->control.min == control.min && oval_for_->control.max == control.max &&
        oval_for_->price.min == price.min && oval_for_->price.max == price.max) {
        return oval_for_->ring;
    }
    constexpr int points_per_round = 24;
    constexpr float search_step = 0.02f;
    std::vector<Vec2> outline;
    const float face = std::min(control.size().x, control.size().y) / 2;
    const float end = price.size().y / 2;
    const Vec2 ends{std::max(price.size().x / 2 - end, 0.0f), 0};
    for (int point = 0; point < points_per_round; ++point) {
        const float angle = 2 * pi * static_cast<float>(point) / points_per_round;
        const Vec2 around{std::cos(angle), std::sin(angle)};
        outline.push_back(control.centre() + around * face);
        outline.push_back(price.centre() - ends + around * end);
        outline.push_back(price.centre() + ends + around * end);
    }
    const Rect both = united(control, price);
    std::optional<Rect> best;
    float best_size = std::numeric_limits<float>::max();
    // In the screen's corner even an oval may not fit; its picture then stands partly off the screen, and only its line
    // keeps to it.
    for (const bool line_only : {false, true}) {
        if (best) break;
        const float tallest = both.size().y * 1.5f;
        for (float centre_y = both.min.y; centre_y <= both.max.y; centre_y += search_step) {
            for (float high = both.size().y / 2; high <= tallest; high += search_step) {
                const float inner = high - oval_margin;
                // Beside the screen's side the ring stands a little off the control's middle, and widens for it.
                float middle_x = both.centre().x;
                std::optional<Rect> ring;
                for (int tries = 0; tries < 4 && !ring; ++tries) {
                    float wide = 0;
                    bool encloses = true;
                    for (const Vec2 point : outline) {
                        const float up = (point.y - centre_y) / inner;
                        if (std::abs(up) >= 1) {
                            encloses = false;
                            break;
                        }
                        wide = std::max(wide, std::abs(point.x - middle_x) / std::sqrt(1 - up * up));
                    }
                    if (!encloses) break;
                    const Rect tried =
                        Rect::around({middle_x, centre_y}, Vec2{wide + oval_margin, high} / ring_line * 2);
                    const Rect kept = line_only ? Rect::around(tried.centre(), tried.size() * ring_line) : tried;
                    if (screen.contains(kept.min) && screen.contains(kept.max)) ring = tried;
                    middle_x += std::max(screen.min.x - kept.min.x, 0.0f) + std::min(screen.max.x - kept.max.x, 0.0f);
                }
                if (!ring) continue;
                const float size = ring->size().x + ring->size().y;
                if (size >= best_size) continue;
                best_size = size;
                best = ring;
            }
        }
    }
    oval_for_ = OvalFor{control, price, best};
    return best;
}

std::vector<Rect> Callout::islandRects() const {
    std::vector<Rect> rects;
    if (!inLevel()) return rects;
    for (const Rect& island : drawnIslands()) rects.push_back(grown(localOf(island), island_margin));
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
            rects.push_back(grown(localOf(drawnRect(*picture)), island_margin));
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
    // What the card speaks of must stay in view as much as the islands.
    std::vector<Rect> islands = islandRects();
    std::ranges::copy(lightArrows(), std::back_inserter(islands));
    // A tower built under a settled card moves it, as does anything else that it would now hide or cover.
    const bool settled = placed_for_ && distance(*placed_for_, wanted) < tolerated_drift;
    const Rect now{card->localPosition().xy() + full.min * scale_now,
                   card->localPosition().xy() + full.max * scale_now};
    const Rect inside = grown(now, -obstacle_margin);
    const bool free =
        std::ranges::none_of(obstacles, [&inside](const Rect& obstacle) { return obstacle.overlaps(inside); });
    // One that had to hide an island looks again, since what was in its way may have gone.
    if (settled && free && countOverlaps(now, islands) == 0) return;
    placed_for_ = wanted;

    const Rect screen = object().localRect();
    const Vec2 low = inLevel() ? in_level_margins : low_margins;
    const Vec2 high = inLevel() ? in_level_margins : high_margins;
    const std::optional<Spot> spot = nearestClearSpot({
        .footprint = full,
        .wanted = wanted,
        .room =
            [&](float scale) {
                return Rect{screen.min + low - full.min * scale, screen.max - high - full.max * scale};
            },
        .obstacles = obstacles,
        .islands = islands,
        .step = search_step,
    });
    if (!spot) return;
    card->setLocalPosition(spot->place);
    card->setLocalScale({spot->scale, spot->scale, 1});
}

// The arrow comes from the card's side, or as near to it as leaves the islands around the ring in sight, all but the
// one that the ring is on.
void Callout::aimArrow(const Rect& circled, const std::vector<Rect>& obstacles) {
    const Vec2 from =
        nearestIn(Rect::around(card->localPosition().xy(), card->size() * card->localScale().x), circled.centre());
    const Vec2 towards_card = (from - circled.centre()).normalized();
    const Vec2 half = circled.size() / 2;
    const float length = arrow->size().y;
    std::vector<Rect> islands = islandRects();
    std::erase_if(islands, [&circled](const Rect& island) { return island.contains(circled.centre()); });
    const auto rimOf = [&](Vec2 outward) { return circled.centre() + outward * half; };
    // It shows only where its tail is clear of what the card keeps clear of.
    const auto tailIsFree = [&](Vec2 outward) {
        const Vec2 tail = rimOf(outward) + outward * length * 0.8f;
        return std::ranges::none_of(obstacles, [tail](const Rect& obstacle) { return obstacle.contains(tail); });
    };
    const auto fits = [&](Vec2 outward) {
        // Square, turned so, and bobbing along its way.
        const float side = length * (std::abs(outward.x) + std::abs(outward.y)) + 2 * bob_height;
        const Rect taken = Rect::around(rimOf(outward) + outward * (length / 2 + bob_height), {side, side});
        return tailIsFree(outward) && countOverlaps(taken, islands) == 0;
    };
    const auto turned = std::ranges::find_if(arrow_turns, [&](float turn) { return fits(towards_card.rotated(turn)); });
    const Vec2 outward = turned == arrow_turns.end() ? towards_card : towards_card.rotated(*turned);
    arrow->setActive(tailIsFree(outward));
    arrow->setLocalPosition(rimOf(outward) + outward * bob_height * (1 + std::sin(Time::real() * bob_speed)));
    arrow->setLocalRotation(outward.angle() - 90);  // Its picture points down.
}

}  // namespace ombrevale
