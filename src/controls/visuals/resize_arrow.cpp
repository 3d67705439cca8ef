/*
 * Restarts a growth routine at each enabling, raising the scale in timed steps from zero and
 * optionally turning the object from a random angle.
 */
#include "controls/visuals/resize_arrow.h"

#include "flow/util/get.h"
#include "platform/core/random.h"

namespace ombrevale {
namespace {

constexpr float step_time = 0.05f;

}  // namespace

void ResizeArrow::onEnable() {
    if (!scaleme) scaleme = &object();
    // Minus one means not yet measured. Measuring again on a later enabling would take the scale
    // that the last growth left behind.
    if (init_scale == -1) {
        init_scale = scaleme->localScale().length();
        init_layer = scaleme->layer();
    } else {
        scaleme->setLocalScale(Vec3::all(init_scale));
    }
    if (sparkleLayer) scaleme->setLayer(Get::sparkleLayer);

    float turn_per_step = 0;
    if (rotate_me) {
        turn_per_step = Random::real(0.5f, 2);
        scaleme->setLocalRotation(scaleme->localRotation() + Random::real(0, 360));
    }
    startRoutine(grow(turn_per_step));
}

Routine ResizeArrow::grow(float turn_per_step) {
    float timer = 0;
    while (timer < duration) {
        const float share = timer / duration;
        scaleme->setLocalScale(Vec3::all(init_scale * share * scale_by));
        // The original layer returns at the first step past halfway: for a duration of 1, just
        // after 0.5.
        if (share > 0.5f) scaleme->setLayer(init_layer);
        if (rotate_me) scaleme->setLocalRotation(scaleme->localRotation() + turn_per_step);
        timer += step_time;
        co_await WaitForSeconds{step_time};
    }
}

}  // namespace ombrevale
