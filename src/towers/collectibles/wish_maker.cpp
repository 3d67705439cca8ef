/*
 * Turns a loot list into one collectible at most, with a single random roll. Monsters and reward
 * triggers reach the same handler, which adds up the chances in list order until they pass the
 * roll, then hands the winner to drop.
 */
#include "towers/collectibles/wish_maker.h"

#include "content/events/reward_trigger.h"
#include "devtools/balancing/level_balancer.h"
#include "flow/moon.h"
#include "flow/util/get.h"
#include "flow/zoo.h"
#include "monsters/hit_me.h"
#include "platform/core/random.h"
#include "stats/wishes/wish.h"
#include "towers/collectibles/effect_button.h"
#include "towers/collectibles/wishes.h"

namespace ombrevale {
namespace {

constexpr float collectible_depth = 5;

/// The luckiest fifth of the rolls that reach a Sensible wish doubles it, and the luckiest tenth triples it.
float luckFactor(float roll, float reached) {
    // If a Sensible wish heads the list and `reached` is 0.5, a roll below 0.05 triples it and one
    // from 0.05 up to 0.1 doubles it.
    return roll < reached / 10 ? 3 : (roll < reached / 5 ? 2 : 1);
}

}  // namespace

void WishMaker::onCreate() {
    if (!claimInstance()) return;
    HitMe::onMakeWish.subscribe(this, &WishMaker::onWishMake);
    RewardTrigger::onMakeWish.subscribe(this, &WishMaker::onWishMake);
}

void WishMaker::onWishMake(const std::vector<Wish>& inventory, Vec3 place) {
    const LevelBalancer* balancer = LevelBalancer::Instance;
    const float scale = balancer && balancer->am_enabled ? balancer->currentPointPercent : 1;
    const float roll = Random::real(0, 1);
    float reached = 0;
    for (const Wish& wish : inventory) {
        if (wish.type == WishType::Null) continue;
        // Chances of 0.2 and 0.3 give the first wish the rolls below 0.2, the second those from
        // 0.2 up to 0.5, and leave the rest without a drop. Once the sum reaches 1, later entries
        // can no longer win.
        reached += wish.percent * Moon::Instance->getWishSpawnAdjustment(wish.type) * scale;
        if (roll >= reached) continue;
        drop(wish.type, wish.strength * (wish.type == WishType::Sensible ? luckFactor(roll, reached) : 1), place);
        return;
    }
}

void WishMaker::onWishMakeTest(const std::vector<Wish>& /*inventory*/, Vec3 place) {
    drop(WishType::MoreXP, 1, place);
    drop(WishType::Sensible, 1, place);
}

void WishMaker::drop(WishType type, float strength, Vec3 place) {
    const Ref<Effect_Button> collectible = Zoo::Instance->take<Effect_Button>("Wishes/" + enumName(type), false);
    if (!collectible) return;
    Object& dropped = collectible->object();
    if (Wishes::Instance) dropped.setParent(&Wishes::Instance->object());
    dropped.setLocalRotation(0);
    dropped.setPosition(Vec3{Get::fixPosition(place.xy()), collectible_depth});
    collectible->Init(type, strength);
    // Activation comes last because the collectible's onEnable reads its wish for the size and its
    // position for the direction.
    dropped.setActive(true);
}

}  // namespace ombrevale
