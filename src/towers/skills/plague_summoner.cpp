#include "towers/skills/plague_summoner.h"

#include <algorithm>

#include "flow/peripheral.h"
#include "flow/util/get.h"
#include "flow/zoo.h"
#include "monsters/hit_me.h"
#include "platform/core/random.h"
#include "stats/fixed_skills.h"
#include "towers/weapons/lava.h"

namespace ombrevale {

namespace {

enum Entry { Victims, LeastDamage, MostDamage, Weakening };

/// Bounds the search of a nearly empty monster list.
constexpr int redraw_budget = 100;
constexpr float zone_life = 2;
constexpr float zone_size = 0.2f;
constexpr float zone_depth = 3.75f;
constexpr float damage_per_mass = Get::lava_damage_frequency * 0.875f * Get::damage_scale * 0.25f;

}  // namespace

void PlagueSummoner::Activate(const StatBit& skill) {
    values_ = skill.getStats();
    my_firearm = heroFirearm(RuneType::Vexing);
    arm(skill);
}

void PlagueSummoner::cast(Vec2 /*tap*/) {
    const int count = std::min(floorToInt(values_.at(Victims)), Peripheral::Instance->targets.max_count);
    if (count <= 0) {
        refuse(EffectType::Plague);
        return;
    }
    for (HitMe* victim : pickVictims(count)) {
        initLava(*victim, Random::real(values_.at(LeastDamage), values_.at(MostDamage)));
        weaken(*victim);
    }
    report(EffectType::Plague);
    spend(EffectType::Plague);
}

std::vector<Ref<HitMe>> PlagueSummoner::pickVictims(int count) const {
    const MyArray<HitMe>& targets = Peripheral::Instance->targets;
    std::vector<Ref<HitMe>> victims;
    for (int redraws = 0; std::ssize(victims) < count && redraws <= redraw_budget;) {
        const Ref<HitMe> drawn = targets[Random::integer(0, targets.max_count)];
        if (drawn && drawn->isAlive() && std::ranges::count(victims, drawn.get(), &Ref<HitMe>::get) == 0) {
            victims.push_back(drawn);
        } else {
            ++redraws;
        }
    }
    return victims;
}

void PlagueSummoner::initLava(HitMe& monster, float percent) {
    const Ref<Lava> zone = Zoo::Instance->take<Lava>("Wishes/plague_lava", true);
    if (!zone) return;
    const auto sickness = fixedSkill(EffectType::DirectDamage, damage_per_mass * percent * monster.GetInitMass());
    zone->SetLocation(&monster.object(), {monster.position2D(), zone_depth}, zone_size);
    zone->Init(EffectType::Plague, level, bundleOf(RuneType::Vexing, {sickness}), zone_life, true, my_firearm);
    zone->updateMyPosition = true;
    monster.lavas.emplace_back(*zone);
}

void PlagueSummoner::weaken(HitMe& monster) {
    const auto weakness = fixedSkill(EffectType::Weaken, values_.at(Weakening));
    weakness->setLevel(StatBit::permanent_level);
    monster.HurtMe(*bundleOf(RuneType::Vexing, {weakness}, StatBit::permanent_level), my_firearm, EffectType::Plague, level);
}

}  // namespace ombrevale
