/*
 * Bundles a slowing effect of the Freeze subtype with a Force effect, then passes duration and
 * size to armZone, which comes last so that no tap finds the stats unset.
 */
#include "towers/skills/quicksand.h"

#include "stats/skills/fixed_skills.h"

namespace ombrevale {

namespace {

enum Entry { Slow, Damage, Duration, Size = 5 };

}  // namespace

void Quicksand::Activate(const StatBit& skill) {
    const std::vector<float> values = skill.getStats();
    stats = bundleOf(RuneType::Airy,
                     {fixedSkill(EffectType::Speed, values.at(Slow), EffectSubType::Freeze),
                      fixedSkill(EffectType::Force, values.at(Damage))},
                     3);
    armZone(skill, values.at(Duration), values.at(Size));
}

}  // namespace ombrevale
