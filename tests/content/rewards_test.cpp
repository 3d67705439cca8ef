/*
 * Plays levels, brings about what each reward counts, and checks that it is earned at its goal and
 * not before. The helpers find a reward's event by its type and read its goal and its record,
 * which is also where tests set the count close to the goal to save play. Checking with isEarned
 * lets the game run on briefly, so the order and number of checks are part of a test's timing.
 */
#include "content/events/game_event.h"
#include "content/events/reward_overseer.h"
#include "flow/central.h"
#include "flow/moon.h"
#include "flow/peripheral.h"
#include "monsters/body.h"
#include "screens/eagle_eyes.h"
#include "stats/runes/rune.h"
#include "stats/skills/stat_bit.h"
#include "stats/unit_stats.h"
#include "stats/wishes/inventory.h"
#include "support/tower_test.h"
#include "towers/weapons/firearm.h"

namespace ombrevale {
namespace {

class Rewards : public TowerTest {
protected:
    void enterLevel(int index) {
        startLevel(index);
        level().SetDreams(5000);
        runFor(1);
    }

    // Looked up afresh on each call, so tests can boot or change level in between without holding
    // an old reference.
    static GameEvent& eventOf(RewardType type) { return *find("earn_" + enumName(type)).get<GameEvent>(); }
    static int goal(RewardType type) { return toInt(eventOf(type).reward_trigger.number); }
    static Reward& record(RewardType type) { return *eventOf(type).my_reward; }
    static float wishes() { return level().my_inventory->GetWish(WishType::Sensible); }

    bool isEarned(RewardType type) {
        // Gives the game time to notice the last action before the record is read.
        runFor(0.5f);
        return record(type).unlocked;
    }

    static void sellATower() { level().sellToy(beginTower("sensible_tower", 1), 0); }
};

TEST_F(Rewards, SalesCountFromTheSecondLevelOnAndStayWithTheirSlot) {
    using enum RewardType;
    enterLevel(0);
    sellATower();
    EXPECT_EQ(record(HeroMobility).current_number, 0);

    enterLevel(1);
    // Starts at 1 to make one sale fewer than the goal. That count has to outlast the boot, since
    // a single further sale then earns the reward.
    for (int i = 1; i < goal(HeroMobility); ++i) sellATower();
    beatWave();
    boot();
    selectSlot(0);
    runFor(1);
    EXPECT_FALSE(isEarned(HeroMobility));
    level().SetDreams(100);
    sellATower();
    const float wishes_before = wishes();
    EXPECT_TRUE(isEarned(HeroMobility));
    EXPECT_EQ(wishes(), wishes_before + 3);
    EXPECT_EQ(EagleEyes::Instance->ui_events->child(0)->name, "Tutorial/Rewards/HeroMobility");
    beatWave();

    // The second slot must start from zero although the first has earned the reward, and going
    // back to the first must find it earned again.
    central().changeState(GameState::MainMenu);
    selectSlot(1);
    enterLevel(1);
    EXPECT_FALSE(isEarned(HeroMobility));
    sellATower();
    EXPECT_EQ(record(HeroMobility).current_number, 1) << "counted once, however often the overseer restarted";

    central().changeState(GameState::MainMenu);
    selectSlot(0);
    EXPECT_TRUE(isEarned(HeroMobility));
}

TEST_F(Rewards, EachFinisherIsEarnedByItsOwnUpgradesAndThenApplies) {
    using enum EffectType;
    const struct {
        const char* tower;
        std::vector<EffectType> path;
    } cases[] = {{"sensible_tower", {Laser}},
                 {"sensible_tower", {Laser, Sparkles}},
                 {"sensible_tower", {Diffuse, Transform}},
                 {"vexing_tower", {RapidFire}},
                 {"vexing_tower", {Fear}},
                 {"vexing_tower", {Critical}}};
    enterLevel(9);
    for (const auto& [tower, path] : cases) {
        const EffectType skill = path.back();
        SCOPED_TRACE(enumName(skill));
        const RewardType type = RewardOverseer::RewardInstance->getReward(skill)->reward_type;
        // Starting at the goal minus 3, the two upgrades in the path lead to the goal minus 1 and
        // the last one reaches it. Upgrades of earlier skills in the path must not count, or
        // Sparkles would be earned too soon through Laser.
        record(type).current_number = static_cast<float>(goal(type) - 3);
        Toy& toy = buildTower(tower, 1);
        for (const EffectType step : path) learn(toy, step, 2);
        EXPECT_FALSE(isEarned(type));
        learn(toy, skill);
        EXPECT_TRUE(isEarned(type));
        toy.rune->UpdateStats();
        EXPECT_TRUE(toy.rune->getStat(skill)->finisher);
        // Frees the island for the tower of the next case.
        level().sellToy(toy, 0);
    }
}

TEST_F(Rewards, SpentWishesEarnTheModulator) {
    enterLevel(1);
    // Locked first, so that finding it unlocked at the end can only come from the reward.
    central().getToy("modulator")->is_unlocked = false;
    const auto price = static_cast<float>(goal(RewardType::Modulator));
    level().my_inventory->AddWish(WishType::Sensible, price, 1);
    // Adding wishes must not count, only spending them: this leaves the total one short of the
    // price.
    level().my_inventory->SubtractWish(WishType::Sensible, price - 1);
    EXPECT_FALSE(isEarned(RewardType::Modulator));
    level().my_inventory->SubtractWish(WishType::Sensible, 1);
    EXPECT_TRUE(isEarned(RewardType::Modulator));
    EXPECT_TRUE(central().getToy("modulator")->is_unlocked);
}

TEST_F(Rewards, DeterminationCountsMinutesAndPaysOnce) {
    enterLevel(1);
    record(RewardType::Determined).current_number = static_cast<float>(goal(RewardType::Determined) - 1);
    // With the goal one minute away, 40 seconds are too few, and the 21 that follow bring the
    // total past 60.
    runFor(40);
    EXPECT_FALSE(isEarned(RewardType::Determined));
    runFor(21);
    EXPECT_TRUE(isEarned(RewardType::Determined));
    // Enabling an earned reward again must not pay again, so the wishes stay at 10.
    RewardOverseer::RewardInstance->EnableReward(RewardType::Determined);
    EXPECT_EQ(wishes(), 10);
}

TEST_F(Rewards, AFlurryOfHitsIsCelebratedAgainAndAgainWithARisingGoal) {
    enterLevel(1);
    beatWave();
    const auto hitWorth = [&](int monsters) {
        // The small surplus keeps rounding from pushing the amount just below a whole number of
        // monsters.
        Body::onXpAdded(static_cast<float>(monsters) * moon().getWaveXpFactor() + 0.01f, {1, 2, 0});
        return waitUntil([] { return inUse("reward_killer_floaty") > 0; }, 4);
    };
    EXPECT_FALSE(hitWorth(goal(RewardType::Killer) - 1));
    // One short and then one more would reach the goal if the two hits were added up.
    EXPECT_FALSE(hitWorth(1)) << "the count starts over with each window";
    EXPECT_TRUE(hitWorth(goal(RewardType::Killer)));
    EXPECT_EQ(goal(RewardType::Killer), 12);
    // The first celebration must be out of use by now, or the next hitWorth would succeed at once
    // whatever it was given.
    runFor(3);
    EXPECT_FALSE(hitWorth(11));
    EXPECT_TRUE(hitWorth(12));
}

TEST_F(Rewards, SomeFlurriesDropLoot) {
    enterLevel(1);
    beatWave();
    struct Listener final : Tracked {
    } listener;
    int drops = 0;
    RewardTrigger::onMakeWish.subscribe(&listener, [&](const std::vector<Wish>& /*loot*/, Vec3 /*place*/) { ++drops; });
    constexpr int flurries = 12;
    for (int i = 0; i < flurries; ++i) {
        Body::onXpAdded(100 * moon().getWaveXpFactor(), {});
        // Spaces the flurries out so that they are not taken as one.
        runFor(3.5f);
    }
    // Loot must come from some flurries but not from each: at least 1 and at most 11 of the 12.
    EXPECT_GT(drops, 0);
    EXPECT_LT(drops, flurries);
}

TEST_F(Rewards, ALowGhostAndAnArmedPotionAreEachExplained) {
    enterLevel(2);
    Inventory& inventory = *level().my_inventory;
    inventory.AddWish(WishType::Sensible, 5, 1);
    buildTower("sensible_city", 1);
    Toy& ghost = buildTower("sensible_tower_ghost", 2);
    EXPECT_FALSE(isEarned(RewardType::RechargeGhostTower));
    // As built, the ghost has too much ammunition to need explaining; lowering it to 1 brings the
    // event.
    ghost.firearm->setAmmo(1);
    EXPECT_TRUE(isEarned(RewardType::RechargeGhostTower));

    inventory.AddWish(WishType::MoreXP, 0.5f, 1);
    // Owning part of a potion is not enough; the explanation comes when it is tapped.
    EXPECT_FALSE(isEarned(RewardType::ExplainMoreXPRune));
    tap("potion_1");
    EXPECT_TRUE(isEarned(RewardType::ExplainMoreXPRune));
    EXPECT_EQ(EagleEyes::Instance->ui_events->childCount(), 2);
}

}  // namespace
}  // namespace ombrevale
