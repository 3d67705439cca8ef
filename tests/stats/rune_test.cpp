/*
 * Runs the real game and compares exact numbers for how a Rune earns experience, pays for skill
 * steps, resets, saves and reacts to the time of day. Most tests get a rune from runeWith, whose
 * optional last argument lists the steps already taken, and then change it through calls such as
 * Upgrade, addXp or resetSkills. Central, Peripheral, Sun and ScoreKeeper are shared singletons,
 * so the fixture puts the game at level 1 with 500 dreams, and the sums expected below count from
 * there.
 */
#include "content/catalogues/level_mod.h"
#include "content/events/game_event.h"
#include "content/events/reward_overseer.h"
#include "flow/central.h"
#include "flow/peripheral.h"
#include "flow/score_keeper.h"
#include "flow/sun.h"
#include "flow/util/get.h"
#include "saves/records/rune_saver.h"
#include "stats/skills/stat_bit.h"
#include "stats/skills/stat_sum.h"
#include "stats/skills/static_stat.h"
#include "stats/wishes/inventory.h"
#include "support/engine_test.h"
#include "support/runes.h"

namespace ombrevale {

namespace {

using R = RuneType;
using E = EffectType;

class Runes : public EngineTest {
protected:
    Runes() {
        boot();
        // Set after the boot, so that starting the game cannot overwrite these values.
        Central::Instance->current_lvl = 1;
        player().dreams = 500;
    }
    static Peripheral& player() { return *Peripheral::Instance; }
};

TEST_F(Runes, AStepNeedsItsExperienceAndItsPrice) {
    const auto rune = runeWith(R::Sensible, ToyType::Normal);
    rune->ID = 5;
    std::vector<std::tuple<EffectType, int, int>> announced;
    Rune::onUpgrade.subscribe(rune.get(),
                              [&](EffectType type, int id, int level) { announced.emplace_back(type, id, level); });

    // The first level needs 100 experience: at 99 the step is refused and takes no dreams, and one
    // point more opens it.
    rune->addXp(99, true);
    EXPECT_EQ(rune->CanUpgrade(E::Laser), StateType::NoXp);
    EXPECT_EQ(rune->Upgrade(E::Laser, true), 0);

    rune->addXp(1, true);
    // Upgrade returns the price of the following step, not of the one just paid. Dreams fall by
    // 20, and the 30 returned is what the second step asks, so 29 dreams are too few further down.
    EXPECT_EQ(rune->Upgrade(E::Laser, true), 30);
    EXPECT_EQ(player().dreams, 480);
    EXPECT_EQ(rune->invested_cost, 20);
    EXPECT_EQ(announced, (std::vector{std::tuple{E::Laser, 5, 1}}));

    // Experience is a running total that a step does not use up: 100 + 120 = 220 opens the second
    // level, so 219 is still short.
    rune->addXp(119, true);
    EXPECT_EQ(rune->CanUpgrade(E::Laser), StateType::NoXp);
    rune->addXp(1, true);
    player().dreams = 29;
    EXPECT_EQ(rune->CanUpgrade(E::Laser), StateType::NoResources);
}

TEST_F(Runes, ExperienceStopsAtWhatTheCapCanUse) {
    const auto rune = runeWith(R::Sensible, ToyType::Normal);
    rune->setMaxLevel(3);
    // A cap of 3 can use 100 + 120 + 140 = 360 experience. From 340, a gain of 50 is cut to 20 and
    // the surplus of 30 is returned. Only the second gain shows in dmg_xp, since the first passed
    // false.
    rune->addXp(340, false);
    EXPECT_EQ(rune->addXp(50, true), 30);
    EXPECT_EQ(rune->dmg_xp, 20);
    for (int step = 0; step < 3; ++step) EXPECT_GT(rune->Upgrade(E::Range, true), 0);
    EXPECT_EQ(rune->CanUpgrade(E::Range), StateType::MaxLevel);
    // Two different refusals: Range has used up its own three steps, while Laser is untouched and
    // is held back by the cap of the rune.
    EXPECT_EQ(rune->CanUpgrade(E::Laser), StateType::No);
    EXPECT_FALSE(rune->addXpByPercent(0.25f));
}

TEST_F(Runes, APotionCompletesALevelExactlyAndGoesNoFurther) {
    // Half of this level's 120 is 60, more than the 50 missing at most, so each start must end on
    // exactly 220. The step of 0.37 gives starts with fractions, where a sum that is not cut to
    // the threshold would miss it.
    for (float xp = 170; xp < 220; xp += 0.37f) {
        const auto rune = runeWith(R::Sensible, ToyType::Normal, {E::Range});
        rune->xp = xp;
        EXPECT_TRUE(rune->addXpByPercent(0.5f));
        ASSERT_EQ(rune->xp, 220) << "from " << xp;
        EXPECT_FALSE(rune->addXpByPercent(0.5f));
    }
}

TEST_F(Runes, OneBranchShutsOutTheOtherUntilAResetRefundsIt) {
    const auto rune = runeWith(R::Sensible, ToyType::Normal, {E::Force, E::Force, E::Range, E::Laser, E::Laser});
    // Plenty of experience, so that the answers below depend on the branch alone.
    rune->xp = 2000;
    EXPECT_EQ(rune->CanUpgrade(E::Sparkles), StateType::Yes);
    EXPECT_EQ(rune->CanUpgrade(E::Diffuse), StateType::WrongType);
    EXPECT_EQ(rune->CanUpgrade(E::Transform), StateType::WrongType);

    rune->resetSkills(false);
    // The refund is 20 for Range plus 20 + 30 for Laser, 70 in all. The two steps of Force, worth
    // 50, stay, and with them level 2.
    EXPECT_EQ(player().dreams, 570);
    EXPECT_EQ(rune->invested_cost, 50) << "only the kept Force is still invested";
    EXPECT_EQ(rune->level, 2);
    EXPECT_EQ(rune->getLevel(E::Force), 2);
    EXPECT_EQ(rune->getLevel(E::Range), 0);
    // A cleared Laser reads -1 where Range reads 0, so callers of getLevel have to expect both.
    EXPECT_EQ(rune->getLevel(E::Laser), -1);
    EXPECT_EQ(rune->CanUpgrade(E::Diffuse), StateType::Yes);
}

TEST_F(Runes, SpecialSkillsCostScoreAndIgnoreTheCap) {
    const auto hero = runeWith(R::Sensible, ToyType::Hero);
    hero->setMaxLevel(0);
    // The steps of Meteor cost 40, 60, 80 and 100 points. Two of them use 100 of the 120, the 20
    // left cannot pay 80, and the reset gives the 100 back.
    ScoreKeeper::Instance->SetTotalScore(120);
    EXPECT_EQ(hero->Upgrade(E::Meteor, true), 60);
    EXPECT_EQ(hero->Upgrade(E::Meteor, true), 80);
    EXPECT_EQ(hero->CanUpgrade(E::Meteor), StateType::NoResources);
    EXPECT_EQ(hero->level, 0);
    EXPECT_EQ(hero->GetSkillResetCost(E::Meteor), 100);

    hero->resetSkills(E::Meteor, true);
    EXPECT_EQ(ScoreKeeper::Instance->getTotalScore(), 120);
    EXPECT_FALSE(hero->getStatBit(E::Meteor));
}

TEST_F(Runes, EachFamilyIsStrongerInItsOwnHalfOfTheDay) {
    const auto day_tower = runeWith(R::Sensible, ToyType::Normal);
    const auto night_tower = runeWith(R::Fast, ToyType::Temporary);
    night_tower->distance_bonus = 0.45f;
    // The time is stored before the change is announced, so a listener that reads the Sun finds
    // the new value.
    const auto turnTo = [](TimeName time) {
        Sun::Instance->setCurrentDayTime(time);
        Sun::OnDayTimeChange(time);
    };

    turnTo(TimeName::Dawn);
    // Dawn counts as day: the Sensible tower gets 1.1 * 1.33 = 1.463, while the Fast one has just
    // its distance bonus. At night the factor changes sides, and there it divides, because a
    // stronger tower reloads in less time.
    EXPECT_FLOAT_EQ(day_tower->stat_sum->getPrimary(), 1.1f * 1.33f);
    EXPECT_FLOAT_EQ(night_tower->stat_sum->getReloadTime(), 0.9f / 1.45f);
    turnTo(TimeName::Night);
    EXPECT_FLOAT_EQ(day_tower->stat_sum->getPrimary(), 1.1f);
    EXPECT_FLOAT_EQ(night_tower->stat_sum->getReloadTime(), 0.9f / (1.45f * 1.33f));
    EXPECT_FLOAT_EQ(night_tower->getRange(), 2.2f * 1.45f);
}

TEST_F(Runes, ARestoredRuneKeepsItsSkillsAndGainsTheLevelsCap) {
    const auto saved = runeWith(R::Airy, ToyType::Hero, {E::Weaken, E::Weaken, E::Frost});
    saved->setMaxLevel(2);
    saved->xp = 320;
    // Raised between building the saved rune and loading it: the snapshot comes from a rune with a
    // cap of 2, yet the loaded one ends at 4.
    Central::Instance->current_lvl = 5;

    const auto rune = std::make_shared<Rune>();
    rune->loadSnapshot(saved->getSnapshot());
    EXPECT_EQ(rune->max_level, 4);
    // Three steps were taken, but Frost is a special skill and does not count towards the level.
    EXPECT_EQ(rune->level, 2);
    EXPECT_EQ(rune->xp, 320);
    EXPECT_EQ(rune->getLevel(E::Frost), 1);
    EXPECT_EQ(rune->getStatBit(E::Weaken)->getStats(), saved->getStatBit(E::Weaken)->getStats());

    // The carry-over text is built from global state, so the hero and the wishes must be in place
    // before it is read.
    Central::Instance->hero_toy_stats = {rune};
    player().my_inventory->InitWishes();
    player().my_inventory->AddWish(WishType::Sensible, 2.5f, 0);
    rune->GiveSpecialSkill(E::Frost);
    EXPECT_EQ(Get::getCarryOverInventory(), "R:13_2:|S:29_2_True:|W:0_2.5:");
}

TEST_F(Runes, LevelsOutOfRangeAreClampedOnLoadAndOnUse) {
    for (const int wild : {-40, 4000}) {
        RuneSaver saver = runeWith(R::Sensible, ToyType::Normal)->getSnapshot();
        saver.level = saver.max_level = saver.stats[1].level = wild;
        const auto rune = std::make_shared<Rune>();
        rune->loadSnapshot(saver);
        // Each number is clamped to its own range: 4000 becomes 11 for the rune but 3 for the
        // skill, and -40 becomes 0 for both.
        EXPECT_EQ(rune->level, wild < 0 ? 0 : 11);
        EXPECT_EQ(rune->getLevel(E::Range), wild < 0 ? 0 : 3);
        EXPECT_EQ(rune->CanUpgrade(E::Laser), StateType::NoXp);
    }

    player().no_xp_req = true;
    player().getLevelMod()->remove_lvl_caps = true;
    const auto rune = runeWith(R::Sensible, ToyType::Normal);
    // Five skills of three steps each give level 15, beyond the 11 that loading allows. The inner
    // loop ends when Upgrade returns 0 for a skill that is full.
    for (const E skill : {E::Range, E::Force, E::ReloadTime, E::Laser, E::Sparkles}) {
        while (rune->Upgrade(skill, false) > 0) continue;
    }
    EXPECT_EQ(rune->level, 15);
    // With no experience the result is minus the threshold. 2520 is 100 + 120 + ... + 320, the sum
    // of twelve levels, although the rune stands at 15.
    EXPECT_EQ(rune->getCurrentLevelXp(), -2520);
    EXPECT_GT(rune->getXpToNextLevel(), 0);
}

TEST_F(Runes, AFinisherNeedsBothTheTopLevelAndItsReward) {
    const Ref<GameEvent> goal = Scene::create("goal")->add<GameEvent>();
    goal->reward = true;
    goal->my_reward = std::make_shared<Reward>();
    goal->my_reward->effect_type = E::Fear;
    RewardOverseer::RewardInstance->concurrent_events.push_back(goal);

    const auto rune = runeWith(R::Vexing, ToyType::Normal, {E::Fear, E::Fear, E::Fear});
    const auto fear = rune->getStat(E::Fear);
    EXPECT_EQ(fear->getStats().size(), 1U);
    goal->my_reward->unlocked = true;
    // The same fear object grows from one entry to four after this call, and drops back to one at
    // level 2 although the reward stays unlocked.
    rune->UpdateStats();
    EXPECT_EQ(fear->getStats().size(), 4U);
    fear->setLevel(2);
    EXPECT_EQ(fear->getStats().size(), 1U);
}

TEST_F(Runes, ALateVexingHeroCatchesUpOnce) {
    const auto hero = runeWith(R::Vexing, ToyType::Hero);
    // The second pass expects the same totals, so repeating the call must add neither experience
    // nor dreams.
    for (int call = 0; call < 2; ++call) {
        hero->InitHero(5);
        EXPECT_EQ(hero->xp, 151 + 321);
        EXPECT_EQ(player().dreams, 500 + 15 + 20);
    }
}

TEST_F(Runes, HeroesJoinOneLevelAfterAnother) {
    EXPECT_TRUE(StaticStat::isUnlocked(R::Sensible, true, false));
    // With true as the second argument Airy waits for level 2; with false it is open at level 1.
    EXPECT_FALSE(StaticStat::isUnlocked(R::Airy, true, false));
    EXPECT_TRUE(StaticStat::isUnlocked(R::Airy, false, false));
    Central::Instance->current_lvl = 2;
    EXPECT_TRUE(StaticStat::isUnlocked(R::Airy, true, false));
    EXPECT_FALSE(StaticStat::isUnlocked(R::Vexing, true, false));
    EXPECT_FALSE(StaticStat::isUnlocked(R::Fast, false, false));
}

}  // namespace

}  // namespace ombrevale
