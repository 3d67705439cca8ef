/*
 * Picks random live monsters, hangs a damaging zone on each and weakens it with a permanent hit.
 * Activate copies the skill's values and a tap runs Fire, which first settles the victims and then
 * applies initLava and weaken to each in turn. Its result decides whether the skill is spent or
 * refused.
 */
#include "towers/skills/plague_summoner.h"

#include <algorithm>

#include "flow/peripheral.h"
#include "flow/util/get.h"
#include "flow/zoo.h"
#include "monsters/hit_me.h"
#include "platform/core/random.h"
#include "stats/skills/fixed_skills.h"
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
    if (Fire()) {
        spend(EffectType::Plague);
    } else {
        refuse(EffectType::Plague);
    }
}

bool PlagueSummoner::Fire() {
    const MyArray<HitMe>& targets = Peripheral::Instance->targets;
    // A slot is chosen at most once, so asking for more victims than there are slots could never
    // be met.
    const int count = std::min(floorToInt(values_.at(Victims)), targets.max_count);
    if (count <= 0) return false;

    // A hit can kill, and so change the slots.
    std::vector<Ref<HitMe>> victims;
    for (const int slot : pickSlots(count)) victims.push_back(targets[slot]);
    for (HitMe* victim : victims) {
        // The zone is hung before the weakening hit, since that hit may kill its bearer.
        initLava(*victim, getDamage());
        weaken(*victim);
    }
    report(EffectType::Plague);
    return true;
}

std::vector<int> PlagueSummoner::pickSlots(int count) {
    const MyArray<HitMe>& targets = Peripheral::Instance->targets;
    std::vector<int> chosen;
    // Only live monsters are taken, also when the tries run out: a zone hung on a dying one rides it into the pool.
    for (int redraws = 0; std::ssize(chosen) < count && redraws <= redraw_budget;) {
        const int slot = Random::integer(0, targets.max_count);
        if (targets[slot] && targets[slot]->isAlive() && !already_selected(chosen, slot)) {
            chosen.push_back(slot);
        } else {
            // An empty slot, a dead monster and a repeat each cost a try, while a find costs none.
            // The search gives up at the 101st miss, so the result can be shorter than asked for,
            // or empty.
            ++redraws;
        }
    }
    return chosen;
}

bool PlagueSummoner::already_selected(const std::vector<int>& chosen, int slot) {
    return std::ranges::find(chosen, slot) != chosen.end();
}

float PlagueSummoner::getDamage() const {
    // Drawn anew for each victim, so the monsters of one cast can carry zones of different
    // strength.
    return Random::real(values_.at(LeastDamage), values_.at(MostDamage));
}

void PlagueSummoner::initLava(HitMe& monster, float percent) {
    const Ref<Lava> zone = Zoo::Instance->take<Lava>("Wishes/plague_lava", true);
    // The monster is still weakened when the pool has no zone to give.
    if (!zone) return;
    // The strength is proportional to the initial mass: at the same percentage, a monster of twice
    // the mass carries twice the damage, however hurt it already is.
    const auto sickness = fixedSkill(EffectType::DirectDamage, damage_per_mass * percent * monster.GetInitMass());
    zone->SetLocation(&monster.object(), {monster.position2D(), zone_depth}, zone_size);
    zone->Init(EffectType::Plague, level, bundleOf(RuneType::Vexing, {sickness}), zone_life, true, my_firearm);
    zone->updateMyPosition = true;
    monster.lavas.emplace_back(*zone);
}

void PlagueSummoner::weaken(HitMe& monster) {
    const auto weakness = fixedSkill(EffectType::Weaken, values_.at(Weakening));
    // The effect and its bundle both carry the permanent level; the skill's own level travels
    // separately, as the last argument of the hit.
    weakness->setLevel(StatBit::permanent_level);
    monster.HurtMe(*bundleOf(RuneType::Vexing, {weakness}, StatBit::permanent_level), my_firearm, EffectType::Plague,
                   level);
}

}  // namespace ombrevale
