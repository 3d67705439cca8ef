#include "towers/skills/quicksand.h"

#include "stats/skills/fixed_skills.h"
#include "towers/weapons/lava.h"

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
    lava_life = values.at(Duration);
    lava_size = values.at(Size);
    arm(skill);
}

void Quicksand::cast(Vec2 tap) {
    Fire(tap);
    spend(EffectType::Frost);
}

void Quicksand::Fire(Vec2 tap) {
    if (const Ref<Lava> zone = makeZone(attack_lava, EffectType::Frost, {tap, 0}, lava_size, lava_life)) {
        zone->SetFactor(1);
        report(EffectType::Frost, tap);
    }
}

}  // namespace ombrevale
