/*
 * Rolls critical hits from the chances and multipliers that `Init` takes from a skill.
 */
#include "towers/weapons/critical.h"

#include "platform/core/random.h"

namespace ombrevale {

void Critical::Init(const std::vector<float>& stats) {
    enum Entry : std::size_t { MinMultiplier, MaxMultiplier, Chance, FinisherChance };
    min_multiplier = stats[MinMultiplier];
    max_multiplier = stats[MaxMultiplier];
    percent_hit = stats[Chance];
    // The fourth value is optional, and 0 rules out finishing blows.
    finisher_percent = stats.size() > FinisherChance ? stats[FinisherChance] : 0;
}

float Critical::getCriticalForce() const {
    // With a chance of 0.25, a draw of 0.4 misses and one of 0.2 goes on.
    if (Random::real(0, 1) > percent_hit) return 0;
    const float multiplier = Random::real(min_multiplier, max_multiplier);
    return finisher_percent > 0 && finisher_percent > Random::real(0, 1) ? finisher_force : multiplier;
}

}  // namespace ombrevale
