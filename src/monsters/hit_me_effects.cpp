/*
 * Turns hits into effects on the monster. `HurtMe` hands a bundle to a `Hit`, while methods such
 * as `SpeedMe` and `WeakenMe` pass their values to a modifier that is created on first use and
 * kept for later ones. Fear and teleports also build up resistance to themselves:
 * `IncrementDefense` raises it and wakes the frame step, which starts `NormalizeDefense` to wear
 * it off again.
 */
#include <algorithm>

#include "flow/util/get.h"
#include "monsters/abilities/converter.h"
#include "monsters/abilities/regenerator.h"
#include "monsters/hit.h"
#include "monsters/hit_me.h"
#include "monsters/mass.h"
#include "monsters/modifiers/emp.h"
#include "monsters/modifiers/fear.h"
#include "monsters/modifiers/speed.h"
#include "monsters/modifiers/teleport.h"
#include "monsters/modifiers/weaken.h"
#include "platform/core/time.h"

namespace ombrevale {

namespace {

// The resistance gained from fear and teleports wears off by a twenty-fifth at each step.
constexpr float decay_step_time = 0.1f;
constexpr float decay_divisor = 25;
// The decay only ever closes part of the gap, so without a margin it would run on long after the
// difference stopped mattering, and keep the monster awake.
constexpr float decay_margin = 0.01f;

}  // namespace

float HitMe::HurtMe(const StatSum& statsum, Firearm* firearm, EffectType primary_effecttype, int primary_level) {
    // Health may have run out since the last frame step; the monster then dies here, and this hit
    // earns nothing.
    if (dying || checkIfWasKilled()) return 0;
    return Hit(*this, statsum, firearm, primary_effecttype, primary_level).land();
}

void HitMe::assignXp(float xp, Firearm* firearm, EffectType primary_effect, EffectType own_effect, int primary_level,
                     int own_level) {
    // A primary level of 0 counts as given; only -1 falls back to the skill's own.
    Get::assignXP(xp, primary_level != -1 ? primary_level : own_level, this, firearm, position(),
                  primary_effect != EffectType::Null ? primary_effect : own_effect);
}

float HitMe::MassMe(SkillValues values) {
    return mass->Init(values);
}

float HitMe::MassMe(SkillValues values, Firearm* firearm, EffectType effect_type, int level) {
    const float share = MassMe(values);
    Get::assignXP(share, level, this, firearm, position(), effect_type);
    return share;
}

float HitMe::SpeedMe(SkillValues values, EffectSubType sub_type, bool special) {
    // Index 1 holds the special slow and 0 the plain one; the search through `modifiers` is needed
    // only while the slot is empty.
    Ref<Speed>& slow = slows[special ? 1 : 0];
    if (!slow) slow = addModifier<Speed>(special);
    return slow->Init(*this, values, sub_type);
}

float HitMe::WeakenMe(SkillValues values, bool special) {
    return addModifier<Weaken>(special)->Init(*this, values);
}

void HitMe::TransformMe(SkillValues values, float factor) {
    addModifier<Converter>(false)->Init(*this, values, factor);
}

void HitMe::EMPMe(SkillValues values, bool foil) {
    EMP::Init(values, enemy_tech, foil);
}

void HitMe::DOTMe(SkillValues values, Firearm* firearm, int level) {
    addModifier<Regenerator>(false)->Init(*this, values, RegeneratorType::Self, firearm, level);
}

float HitMe::TeleportMe(SkillValues values) {
    // Kept apart from `modifiers`, so `switchOffModifiers` does not reach it.
    if (!teleport) teleport = object().add<Teleport>();
    teleport->Init(*this);
    const float resistance = teleport->TeleportMe(values);
    IncrementDefense(EffectType::Teleport, resistance);
    return resistance;
}

float HitMe::FearMe(SkillValues values) {
    const float resistance = addModifier<Fear>(false)->Init(*this, values);
    IncrementDefense(EffectType::Fear, resistance);
    return resistance;
}

float HitMe::GetInitDefense(EffectType type) const {
    const auto initial = std::ranges::find(init_defenses, type, &Defense::type);
    // A type the monster was not born with starts from 0, so resistance gained to it fades towards
    // nothing.
    return initial != init_defenses.end() ? initial->strength : 0;
}

void HitMe::SetDefense(EffectType type, float strength) {
    const auto defense = std::ranges::find(defenses, type, &Defense::type);
    if (defense != defenses.end()) {
        defense->strength = strength;
    } else {
        defenses.push_back({type, strength});
    }
}

void HitMe::IncrementDefense(EffectType type, float amount) {
    // Capped at 1: a resistance of 0.8 raised by 0.3 becomes 1.
    SetDefense(type, std::min(1.0f, Get::GetDefense(defenses, type) + amount));
    // Set before the wake, since `update` goes back to sleep when it finds this flag clear.
    modified_defenses = true;
    recheck();
}

Routine HitMe::NormalizeDefense() {
    if (Time::scale() == 0) co_await WaitForSeconds{decay_step_time};
    for (bool decaying = true; decaying;) {
        decaying = false;
        // The loop does not wait inside, so an entry that `SetDefense` appends between steps
        // cannot upset the iteration.
        for (Defense& defense : defenses) {
            if (defense.type != EffectType::Teleport && defense.type != EffectType::Fear) continue;
            const float initial = GetInitDefense(defense.type);
            // From an initial 0.2, a strength of 0.7 becomes (0.2 + 24 * 0.7) / 25 = 0.68, so the
            // gap of 0.5 shrinks to 0.48.
            const float decayed = (initial + (decay_divisor - 1) * defense.strength) / decay_divisor;
            if (std::abs(initial - decayed) <= decay_margin) continue;
            defense.strength = decayed;
            decaying = true;
        }
        // Cleared before the wait, so that resistance gained during the last one starts the decay again.
        if (!decaying) modified_defenses = false;
        co_await WaitForSeconds{decay_step_time};
    }
    // If resistance was gained during the last wait, `modified_defenses` is set again and has kept
    // `update` awake, which can now start a new routine.
    normalize_defenses_is_running = false;
}

}  // namespace ombrevale
