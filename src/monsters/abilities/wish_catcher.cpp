/*
 * Multiplies a monster's drop chances for a limited time and can put the old loot back. Init saves
 * a copy of the inventory before changing it, YesUpdate switches the modifier off when the clock
 * passes `lifetime`, and ReturnToNormal restores the copy.
 */
#include "monsters/abilities/wish_catcher.h"

#include "flow/util/clone_util.h"
#include "flow/util/get.h"
#include "monsters/hit_me.h"
#include "platform/core/time.h"

namespace ombrevale {

namespace {

enum Entry { Strength, Duration, FinisherChance };

/// Adds the potions that a monster would never drop.
void addMissingPotions(enemyStats& loot, float chance) {
    const Wish potions[] = {{WishType::MoreHealth, 1.0f, chance},
                            {WishType::MoreDreams, 0.25f, chance},
                            {WishType::MoreDamage, 0.25f, chance}};
    for (const Wish& potion : potions) {
        if (!loot.getWish(potion.type)) loot.inventory.push_back(potion);
    }
}

}  // namespace

float WishCatcher::Init(HitMe& monster, SkillValues stats) {
    const float percent_increase = Get::getPercent(stats[Strength]);
    lifetime = stats[Duration];
    my_time = 0;
    monster.EnableVisuals(MonsterType::Wishful, lifetime);
    if (is_active) return percent_increase;

    setActive(true);
    my_hitme = &monster;
    monster_life_ = monster.object().life();
    original_wish_list = CloneUtil::copyList(monster.stats.inventory);

    const bool finisher = stats.size() > FinisherChance && rollChance(stats[FinisherChance]);
    for (Wish& wish : monster.stats.inventory) {
        // With an increase of 0.5 a chance of 0.2 becomes 0.3, and a finisher of 0.1 raises that
        // to 0.33.
        wish.percent *= percent_increase + 1;
        if (finisher) wish.percent *= stats[FinisherChance] + 1;
    }
    if (finisher) {
        lifetime *= 2;
        // Added after the loop, so the new potions keep the plain finisher chance.
        addMissingPotions(monster.stats, stats[FinisherChance]);
    }
    return percent_increase;
}

void WishCatcher::YesUpdate() {
    my_time += Time::delta();
    if (my_time > lifetime) setActive(false);
}

void WishCatcher::ReturnToNormal() {
    // A pooled monster may have begun another life, whose loot the old copy must not overwrite.
    if (my_hitme && my_hitme->object().life() == monster_life_) my_hitme->stats.inventory = original_wish_list;
}

}  // namespace ombrevale
