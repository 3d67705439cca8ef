/*
 * Holds a monster's `current_speed` at a share of its base speed, then lets it climb back. `Init`
 * rolls for a full freeze or applies the slow. `YesUpdate` waits out the hold, then adds a little
 * speed each step until `ReturnToNormal` closes the gap.
 */
#include "monsters/modifiers/speed.h"

#include <algorithm>

#include "flow/util/get.h"
#include "monsters/body.h"
#include "monsters/hit_me.h"
#include "monsters/movement/ai.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "stats/skills/fixed_skills.h"

namespace ombrevale {

namespace {

enum Entry { Slow, Recovery, Hold, FreezeChance, FreezeWeakening, FreezeTime };

/// Every slow takes at least a hundredth.
constexpr float mildest_slow = 0.99f;
constexpr float stopped_seconds_per_xp = 5;

void freeze(HitMe& monster, SkillValues stats) {
    const auto brittleness = fixedSkill(EffectType::Weaken, stats[FreezeWeakening], EffectSubType::Freeze);
    monster.HurtMe(*bundleOf(RuneType::Airy, {brittleness}, 3), nullptr, EffectType::Null);
    monster.EnableVisuals(MonsterType::Freeze, stats[FreezeTime]);
}

}  // namespace

float Speed::Init(HitMe& monster, SkillValues stats, EffectSubType sub_type) {
    if (monster.my_body->amHidden()) return 0;

    float kept = 0;
    if (sub_type == EffectSubType::Freeze && Random::real(0, 100) < stats[FreezeChance]) {
        freeze(monster, stats);
        // The hurt of a freeze can kill, and then no effect is started on the dying monster.
        if (monster.amDying()) return 0;
    } else {
        kept = std::clamp(Get::getPercent(stats[Slow]), 0.0f, mildest_slow);
        monster.EnableVisuals(MonsterType::Speed, std::max(1.0f, stats[Hold]));
    }

    setActive(true);
    my_time = 0;
    lifetime = stats[Hold];
    time_to_normal = stats[Recovery];
    my_ai = monster.my_ai;
    // While stunned, the steering does not put `current_speed` back to full at the end of a turn.
    my_ai->setStunned(true);
    my_ai->current_speed = kept * my_ai->speed;
    // A hold of 4 seconds that keeps 0.75 of the speed earns 4 * 0.25 / 5 = 0.2.
    return lifetime * (1 - kept) / stopped_seconds_per_xp;
}

void Speed::YesUpdate() {
    my_time += Time::delta();
    if (my_time <= lifetime) return;
    my_ai->setStunned(false);
    // Speed returns at 2 / `time_to_normal` units a second: with 4, a gap of 1 closes in about 2
    // seconds.
    const float step = 2 * Time::delta() / time_to_normal;
    if (time_to_normal <= 0 || my_ai->speed - my_ai->current_speed <= step) {
        ReturnToNormal();
    } else {
        my_ai->current_speed += step;
    }
}

void Speed::ReturnToNormal() {
    is_active = false;
    if (!my_ai) return;
    my_ai->current_speed = my_ai->speed;
    my_ai->setStunned(false);
}

}  // namespace ombrevale
