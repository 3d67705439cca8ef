#pragma once

#include <optional>
#include <string>

#include "stats/cost.h"
#include "stats/effect_sub_type.h"
#include "stats/effect_type.h"

/// The balance tables of skills: starting values, growth, prices and recharge times.
namespace ombrevale::StaticStat {

/// A skill's starting value at level 0, and its growth factor at any other level.
float getBaseFactor(RuneType rune_type, EffectType effect_type, int level, bool is_hero);
/// A skill's starting value.
float getBaseFactor(RuneType rune_type, EffectType effect_type, bool is_hero);
float getBaseFactorForLevel(RuneType rune_type, EffectType effect_type, int level, bool is_hero);

/// The price of raising a skill from `level` to the next.
Cost getCost(RuneType rune_type, EffectType effect_type, int level);
/// What reaching `level` has cost; none for an unlearned skill.
std::optional<Cost> getCumulativeCost(RuneType rune_type, EffectType effect_type, int level);

float getInitRechargeTime(EffectType effect_type);

/// The number of entries in a detail vector, with or without those of the finisher.
int StatLength(EffectType type, EffectSubType sub_type, bool finisher);
int StatLength(EffectType type, bool finisher);

/// The skill level from which finisher bonuses apply.
constexpr int getFinisherLvl() {
    return 3;
}

/// Whether a tower kind may be offered on the current level.
bool isUnlocked(RuneType rune_type, bool hero, bool unlocked);

/// The paragraph that heads a special skill's values; empty for other skills.
std::string getSkillDescription(EffectType type);

}  // namespace ombrevale::StaticStat
