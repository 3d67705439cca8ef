/*
 * Floats a wish across the map, fades it out and pays it into the inventory when it is tapped.
 * Init has to run before the object is enabled, because onEnable sizes the picture from the wish.
 * After that update moves and ages it until it goes back to the Zoo, unless OnInput collects it
 * first.
 */
#include "towers/collectibles/effect_button.h"

#include "content/catalogues/item_store.h"
#include "flow/noisemaker.h"
#include "flow/peripheral.h"
#include "flow/zoo.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "screens/motion/global_tweener.h"
#include "stats/wishes/inventory.h"

namespace ombrevale {
namespace {

constexpr float lifespan = 8;
constexpr float fade_time = 2;
constexpr float first_velocity = 0.03f;  // Units per frame.
// The shrinking steps add up to just under 12 units per unit of direction (0.03 * 0.9975 /
// 0.0025), however long it drifts.
constexpr float velocity_kept_per_frame = 0.9975f;
constexpr float ceiling_in_tiles = 50;
constexpr float puff_depth = 4;

float towardsMiddle(float coordinate) {
    const float pace = Random::real(0.5f, 1);
    // Each axis draws its own pace, so courses differ. A coordinate of exactly 0 counts as
    // negative and moves up the axis.
    return coordinate > 0 ? -pace : pace;
}

}  // namespace

void Effect_Button::Init(WishType type, float strength) {
    stats = Wish{type, strength, 0.0f};
}

void Effect_Button::onEnable() {
    timer = 0;
    fading_out = false;
    velocity = first_velocity;
    max_height = Peripheral::Instance->tileSize * ceiling_in_tiles;
    direction = {x_direction(), y_direction()};

    // A wish effect of 2 gives a scale of 0.6, and one of 3 gives 0.7.
    const float size = 0.4f + 0.1f * ItemStore::getWishEffect(stats.type, stats.strength);
    my_transform->setLocalScale({size, size, 1});
    drift();
    if (globalTweener) globalTweener->sizeScaleTween(true);
}

void Effect_Button::update() {
    // The timer runs on real time, which a pause does not stop, so the pause is tested for
    // separately.
    if (Time::scale() == 0) return;
    if (timer >= lifespan || position().y > max_height) {
        Zoo::Instance->returnObject(&object(), true);
        return;
    }
    drift();
    // The fade starts after 6 of the 8 seconds. The flag keeps later frames from starting the
    // tween again.
    if (!fading_out && timer > lifespan - fade_time && globalTweener) {
        fading_out = true;
        globalTweener->sizeScaleTween(false, fade_time);
    }
    timer += Time::realDelta();
}

float Effect_Button::x_direction() const {
    return towardsMiddle(position().x);
}

float Effect_Button::y_direction() const {
    return towardsMiddle(position().y);
}

Routine Effect_Button::SlowMe() {
    // About fifty steps a second, added to those that update makes while the game runs.
    constexpr float seconds_per_step = 0.02f;
    for (;;) {
        drift();
        co_await WaitForRealSeconds{seconds_per_step};
    }
}

void Effect_Button::drift() {
    velocity *= velocity_kept_per_frame;
    object().setPosition(position2D() + direction * velocity);
}

void Effect_Button::onPointerClick(const PointerEvent& /*event*/) {
    OnInput();
}

void Effect_Button::OnInput() {
    if (!object().activeSelf()) return;
    DiePretty();
    Noisemaker::playIfPresent(stats.type == WishType::Sensible ? "collected_wish" : "collected_potion");
    Peripheral::Instance->my_inventory->AddWish(stats.type, stats.strength, 1);
    Zoo::Instance->returnObject(&object(), true);
}

void Effect_Button::DiePretty() {
    const Ref<Object> puff = Zoo::Instance->getObject("Monsters/Helpers/potion_collected_puffy", false);
    if (!puff) return;
    puff->setPosition(Vec3{position2D(), puff_depth});
    puff->setActive(true);
}

}  // namespace ombrevale
