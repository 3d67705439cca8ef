#pragma once

#include <memory>
#include <string>
#include <vector>

#include "stats/effect_type.h"
#include "stats/rune_type.h"
#include "towers/island_type.h"
#include "towers/toy_type.h"

namespace ombrevale {
class Rune;
class StatBit;
}  // namespace ombrevale

/// The rune catalogue: skill trees, the bonuses of time and place, and the texts of tower kinds.
namespace ombrevale::StaticRune {

/// Fills `stats` with a fresh skill tree for the rune; leaves it alone for a rune type without a tree.
void assignStatBits(std::vector<std::shared_ptr<StatBit>>& stats, Rune& rune);

/// The bonus of a rune type at the current time of day.
float GetTimeBonus(RuneType rune_type, ToyType toy_type);
float GetDistanceBonus(IslandType type);
/// A value with both bonuses applied: reloads shorten, ranges take only the island's, the rest grows.
float time_bonus_aff(float stat, EffectType type, float current_time_bonus, float distance_bonus);
float time_bonus_aff(float stat, EffectType type, RuneType rune_type, ToyType toy_type, float distance_bonus);

/// The class of damage of a night tower; other rune types need the overload that takes the rune.
EffectType getPrimaryDamageType(RuneType rune_type);
EffectType getPrimaryDamageType(const Rune& rune);

/// Seconds between two damage ticks of an area pulse.
constexpr float getAiryDamageFrequency() {
    return 0.25f;
}
/// The share of the reload time for which an area pulse lasts.
constexpr float getAiryDurationFactor() {
    return 0.5f;
}
constexpr float getLavaDamageFrequency() {
    return 0.1f;
}

std::string getProperName(RuneType rune_type, ToyType toy_type);
std::string getPhraseDescription(RuneType rune_type);
/// What the tower does, followed by its current values.
std::string getPrimaryDescription(const Rune& rune);
/// The lines of the tower's figures, as the tower's card and the build menu's both give them, in one order.
std::string getFigures(const Rune& rune);
std::string getHeroSuperShortDescription(const Rune& rune);

}  // namespace ombrevale::StaticRune
