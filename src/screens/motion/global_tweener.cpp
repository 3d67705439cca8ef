/*
 * Pops an object in or out by adding a fixed share of scale and alpha each tick, in game time or
 * real time. The type picks the starting values and the default length, and the attached soft
 * tweener is stopped before a pop-out and started after a pop-in.
 */
#include "screens/motion/global_tweener.h"

#include "platform/drawing/sprite_renderer.h"
#include "platform/widgets/image.h"
#include "screens/motion/soft_tweener.h"

namespace ombrevale {
namespace {

constexpr float tick = 0.03f;

/// Where a pop-in starts, and how long it takes.
struct Pop {
    float scale;
    float alpha;
    float seconds;
};

constexpr Pop popOf(GlobalTweenerType type) {
    switch (type) {
        case GlobalTweenerType::Fast: return {0.97f, 0.1f, 0.1f};
        case GlobalTweenerType::LowAmmo: return {1, 0, 0.5f};
        default: return {0.2f, 0, 0.5f};
    }
}

}  // namespace

float GlobalTweener::getTweenTime() const {
    return popOf(type).seconds;
}

void GlobalTweener::sizeScaleTween(bool fade_in, float time) {
    // Two pops at once would both add their steps to the same scale and alpha.
    stopAllRoutines();
    startRoutine(pop(fade_in, time > 0 ? time : getTweenTime()));
}

Routine GlobalTweener::pop(bool fade_in, float length) {
    if (!fade_in && tweener) tweener->StopMeNow();

    const float first_scale = popOf(type).scale;
    const float first_alpha = popOf(type).alpha;
    const float ticks = length / tick;
    const float alpha_step = (fade_in ? 1 : -1) / ticks;
    // Negative on the way out, like alpha_step. From scale 0.2 over 0.5 seconds, about 16.7 ticks
    // give 0.06 of alpha and 0.048 of scale each.
    const float scale_step = (1 - first_scale) * alpha_step;
    const bool scales = tweenSize() && scale_me;
    if (scales) scale_me->setLocalScale(Vec3::all(fade_in ? first_scale : 1));
    if (sprite) sprite->color.a = fade_in ? first_alpha : 1;
    if (image) image->color.a = fade_in ? first_alpha : 1;

    while (length > 0) {
        length -= tick;
        if (useRealtime) {
            co_await WaitForRealSeconds{tick};
        } else {
            co_await WaitForSeconds{tick};
        }
        if (sprite) sprite->color.a += alpha_step;
        if (image) image->color.a += alpha_step;
        if (scales) scale_me->setLocalScale(scale_me->localScale() + Vec3{scale_step, scale_step, 0});
    }
    // Init may measure the target's scale on its first start, so it has to wait until the object
    // has grown.
    if (fade_in && tweener) tweener->Init();
}

}  // namespace ombrevale
