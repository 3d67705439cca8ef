/*
 * Counts the player's deeds into a record shared with RewardOverseer, and compares that count with
 * `number` at each poll. SetReward has to bind the record first, as without one nothing is
 * counted. Init then subscribes to the one event that the condition needs, if any, and the
 * handlers add to the count between polls. Outside a running game, or below min_level, deeds are
 * ignored and no check is met. Killer works differently: its count belongs to a short window and
 * is dropped when that closes.
 */
#include "content/events/reward_trigger.h"

#include <fmt/core.h>

#include <cmath>

#include "content/events/reward_overseer.h"
#include "flow/central.h"
#include "flow/moon.h"
#include "flow/peripheral.h"
#include "flow/util/get.h"
#include "flow/util/manager.h"
#include "flow/zoo.h"
#include "monsters/body.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "screens/floating/floaty.h"
#include "stats/runes/rune.h"
#include "stats/wishes/inventory.h"
#include "towers/building.h"
#include "towers/toy.h"
#include "towers/weapons/firearm.h"

namespace ombrevale {
namespace {

/// Whatever the event's interval: polled every 0.25 s it counts seconds, and every 15 s minutes.
constexpr float time_per_poll = 0.25f;
constexpr float window_per_poll = 0.1f;
// A hit mainly opens the window, and the polls make it age. With a max_timer of 1, one hit sets
// the timer to 0.001 and the tenth poll brings it to about 1.001, which closes the window. Further
// hits shorten it slightly, a hundred of them by about one poll.
constexpr float window_per_hit = 0.001f;
constexpr float killer_loot_chance = 0.5f;
constexpr int killer_base_goal = 10;
constexpr int killer_goal_per_wave = 2;

std::vector<Wish> killerLoot() {
    using enum WishType;
    return {{Sensible, 0.8f}, {MoreDamage, 0.05f}, {MoreXP, 0.05f}, {MoreDreams, 0.05f}, {MoreHealth, 0.05f}};
}

bool isANightTowerLow() {
    return std::ranges::any_of(Peripheral::Instance->night_towers, [](const Ref<Toy>& tower) {
        // A tower is not loaded before it stands.
        return tower && !tower->building->construction_in_progress && tower->firearm && tower->firearm->lowAmmo();
    });
}

}  // namespace

bool RewardTrigger::supports(Condition kind) {
    using enum Condition;
    constexpr Condition supported[] = {TIME, WishUsed, TowerSold, UpgradeSkill, Killer, LowAmmo, WisdomRuneSelected};
    return std::ranges::find(supported, kind) != std::end(supported);
}

void RewardTrigger::SetReward() {
    const Ref<RewardOverseer> overseer = RewardOverseer::RewardInstance;
    my_reward = overseer ? overseer->getReward(reward_type) : nullptr;
}

std::shared_ptr<Reward> RewardTrigger::getReward() const {
    // A record of type Null is treated like no record at all.
    return my_reward && my_reward->reward_type != RewardType::Null ? my_reward : nullptr;
}

bool RewardTrigger::Ok() const {
    const Ref<Central> central = Central::Instance;
    return central && central->state == GameState::InGame && central->current_lvl >= min_level;
}

void RewardTrigger::Init() {
    DisableMe();
    // A missing record is only logged and the subscription still follows, since count and
    // isCountReached both cope with a null record.
    if (!getReward())
        Log::error(fmt::format("RewardOverseer {0} does not contain reward {0}\n", enumName(reward_type)));

    switch (condition) {
        case Condition::WishUsed: Inventory::onWishChanged.subscribe(this, &RewardTrigger::onWishChanged); break;
        case Condition::Killer: Body::onXpAdded.subscribe(this, &RewardTrigger::onXpAdded); break;
        case Condition::UpgradeSkill: Rune::onUpgrade.subscribe(this, &RewardTrigger::onUpgrade); break;
        case Condition::TowerSold: Peripheral::onSellToy.subscribe(this, &RewardTrigger::onSellToy); break;
        default: break;
    }
}

void RewardTrigger::DisableMe() {
    Inventory::onWishChanged.unsubscribe(this);
    Body::onXpAdded.unsubscribe(this);
    Rune::onUpgrade.unsubscribe(this);
    Peripheral::onSellToy.unsubscribe(this);
}

bool RewardTrigger::CheckConditions() {
    if (!Ok()) return false;
    if (!supports(condition)) {
        Log::error("Condition " + enumName(condition) + " is unsupported by RewardTrigger\n");
        return true;
    }
    switch (condition) {
        // The step follows the game's speed: at a time scale of 2 a poll adds 0.5, and at 0 it
        // adds nothing.
        case Condition::TIME: count(Time::scale() * time_per_poll); return isCountReached();
        case Condition::Killer: return closeKillerWindow();
        case Condition::LowAmmo: return isANightTowerLow();
        case Condition::WisdomRuneSelected: return Peripheral::Instance->canAddXpPercent();
        // The handlers have already done the counting for WishUsed, TowerSold and UpgradeSkill.
        default: return isCountReached();
    }
}

void RewardTrigger::count(float amount) const {
    if (my_reward && Ok()) my_reward->current_number += amount;
}

bool RewardTrigger::closeKillerWindow() {
    // A timer of 0 means that no window is open, so it must not age. Only a hit, through
    // onXpAdded, lifts it from 0.
    if (timer > 0) timer += window_per_poll;
    if (timer <= max_timer) return false;

    const bool earned = isCountReached();
    // Takes the place of the last hit and clears the field in one step. Count and timer are reset
    // whether or not the goal was reached, so the next hit opens a fresh window.
    const Vec3 place = std::exchange(vector, {});
    timer = 0;
    my_reward->current_number = 0;
    if (earned) celebrateKiller(place);
    return earned;
}

void RewardTrigger::celebrateKiller(Vec3 place) {
    if (const Ref<Floaty> floaty = Zoo::Instance->take<Floaty>(Get::killer_floaty, true)) {
        floaty->object().setPosition(place);
        floaty->Init(place, false);
    }
    // The constant is the threshold that the draw has to exceed, so raising it makes loot rarer.
    if (Random::real(0, 1) > killer_loot_chance) onMakeWish(killerLoot(), place);
    // Sets the goal for the following windows by the current wave: in wave 5 it is 10 + 2 * 5 =
    // 20. Until the first success the configured `number` applies.
    number = static_cast<float>(killer_base_goal + killer_goal_per_wave * Moon::Instance->current_wave);
}

void RewardTrigger::onWishChanged(const Wish& wish, bool added, bool /*visible*/, float delta) {
    // Only a loss of Sensible wishes counts as use, and by its size: a delta of -3 adds 3.
    if (wish.type == WishType::Sensible && !added) count(std::abs(delta));
}

void RewardTrigger::onUpgrade(EffectType type, int /*id*/, int lvl) {
    if (lvl != 0 && text == enumName(type)) count(1);
}

void RewardTrigger::onXpAdded(float xp, Vec3 pos) {
    if (xp <= 0 || !my_reward || !Ok() || !manager<Moon>()) return;
    const float xp_per_monster = Moon::Instance->getWaveXpFactor();
    if (xp_per_monster <= 0) return;  // An infinite count could not be saved.
    // Turns experience into a number of monsters: 15 xp at a factor of 5 count as 3. The goal thus
    // keeps its meaning as waves grant more.
    count(xp / xp_per_monster);
    vector = pos;
    timer += window_per_hit;
}

}  // namespace ombrevale
