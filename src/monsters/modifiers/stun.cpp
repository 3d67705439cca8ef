/*
 * Lowers a monster's base `speed` by a fixed share for some seconds, then raises it in small steps
 * until it is back.
 */
#include "monsters/modifiers/stun.h"

#include "flow/util/get.h"
#include "monsters/movement/ai.h"
#include "platform/core/time.h"

namespace ombrevale {

void Stun::Init(AI& steering, float seconds) {
    // A renewal keeps the first base speed, or each stun would cut an already lowered one.
    if (!am_enabled) init_speed = steering.speed;
    am_enabled = true;
    my_ai = &steering;
    lifetime = seconds;
    my_time = 0;
    steering.speed = init_speed * (1 - 0.5f / static_cast<float>(Get::MaxLvl(EffectType::Speed)));
}

void Stun::update() {
    if (!am_enabled) return;
    my_time += Time::delta();
    if (my_time <= lifetime) return;
    const float step = 2 * Time::delta() / lifetime;
    am_enabled = init_speed - my_ai->speed > step;
    my_ai->speed = am_enabled ? my_ai->speed + step : init_speed;
}

}  // namespace ombrevale
