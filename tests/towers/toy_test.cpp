/*
 * Follows towers through their life on the first map: building, earning, selecting, moving,
 * selling, running out of ammunition and being restored from a snapshot. Each test starts from a
 * fresh arena and checks a tower together with what surrounds it, such as the level's balance, its
 * island and its rune. Several tests stop just before a time limit and again just after it, so
 * that something ending too early or too late is noticed.
 */
#include "flow/central.h"
#include "flow/moon.h"
#include "flow/zoo.h"
#include "platform/audio/audio.h"
#include "platform/drawing/sprite_renderer.h"
#include "saves/records/island_saver.h"
#include "screens/selection/monitor.h"
#include "stats/runes/rune.h"
#include "stats/unit_stats.h"
#include "stats/wishes/inventory.h"
#include "support/tower_test.h"
#include "towers/building.h"
#include "towers/dead_island.h"
#include "towers/tower_visual.h"
#include "towers/weapons/firearm.h"

namespace ombrevale {
namespace {

class ToyTest : public TowerTest {
protected:
    void SetUp() override { enterArena(); }

    // Night towers can be bought once a city stands, so one is built on island 10 unless there is
    // one already. That island must stay free for it.
    Toy& buildGhost(int island_number) {
        if (!level().city) buildTower("sensible_city", 10);
        return buildTower("sensible_tower_ghost", island_number);
    }

    static void spendAmmo(Toy& ghost) {
        ghost.firearm->setAmmo(0.25f);
        ghost.firearm->UseAmmo();
    }

    static Toy& parkHero() {
        Central::Instance->getToy("sensible_tower_hero")->is_unlocked = true;
        level().placeHeroes();
        return *Monitor::Instance->getInvisibleHero(RuneType::Sensible);
    }
};

TEST_F(ToyTest, ATowerIsPaidForAndEarnsAndFightsOnlyOnceItStands) {
    const HitMe& monster = placeDummy(island(2).position2D() + Vec2{0, 1.5f});
    Toy& toy = beginTower("sensible_tower", 2);
    EXPECT_EQ(level().dreams, 960);
    EXPECT_EQ(level().getToys(), 1);

    // Experience paid out by time passes over a tower that is still being built.
    Moon::onTimeBasedXpAssigned(5);
    // Stops 0.1 seconds short of completion; the second that follows takes it past, and the dummy
    // is hit only then.
    runFor(toy.building->init_construction_time - 0.1f);
    EXPECT_EQ(toy.rune->xp, 0);
    EXPECT_EQ(damageTo(monster), 0);

    runFor(1);
    EXPECT_GT(damageTo(monster), 0);
    EXPECT_GT(toy.my_tower_stats->hits, 0);
    EXPECT_GT(toy.rune->dmg_xp, 0);
}

TEST_F(ToyTest, SelectingATowerSoundsNoError) {
    buildTower("sensible_tower", 4);
    runFor(2);
    tap(island(4).object());
    EXPECT_TRUE(find("select_island").get<AudioSource>()->isPlaying());
    EXPECT_FALSE(find("error_click").get<AudioSource>()->isPlaying());
}

TEST_F(ToyTest, AnArmedExperiencePotionMarksWhichTowersCanTakeIt) {
    const Toy& eager = buildTower("sensible_tower", 2);
    const Toy& full = buildTower("vexing_tower", 3);
    // A level cap of 3 leaves room to grow and a cap of 0 leaves none, which is what the two marks
    // tell apart.
    eager.rune->setMaxLevel(3);
    full.rune->setMaxLevel(0);
    const auto marks = [](const Toy& toy) {
        return std::pair(toy.building->highlighted_sprite->enabled(), toy.building->highlighted_sprite_no->enabled());
    };
    level().my_inventory->AddWish(WishType::MoreXP, 1, 1);
    beginTower("airy_tower", 4);
    beginTower("sensible_city", 5);
    beginTower("modulator", 6);
    runFor(0.6f);
    screenshot("towers_construction");

    tap("potion_1");
    EXPECT_EQ(marks(eager), std::pair(true, false));
    EXPECT_EQ(marks(full), std::pair(false, true));
    screenshot("towers_experience_marks");
    tap("potion_1");
    EXPECT_EQ(marks(eager), std::pair(false, false));
    EXPECT_EQ(marks(full), std::pair(false, false));
}

TEST_F(ToyTest, SellingRefundsOnceAndNeverWhatAResetGaveBack) {
    level().no_xp_req = true;
    Toy& toy = buildTower("sensible_tower", 2);
    toy.rune->setMaxLevel(5);
    toy.UpgradeRune(ToyType::Normal, EffectType::Laser);
    EXPECT_EQ(toy.getSellCost(), 45);
    EXPECT_EQ(toy.building->tower_visual->spriteType(), TowerSpriteType::Precise);
    toy.ResetSkills();
    EXPECT_EQ(toy.building->tower_visual->spriteType(), TowerSpriteType::Basic);

    level().sellToy(toy, toy.getSellCost());
    level().sellToy(toy, toy.getSellCost());
    // Building left 960. The reset took the skill's share out of the 45, so one sale brings 30 and
    // the second, of the same tower, nothing.
    EXPECT_EQ(level().dreams, 990);
    EXPECT_EQ(level().getToys(), 0);
    EXPECT_FALSE(island(2).isBlocked());
    runFor(0.6f);
    EXPECT_FALSE(toy.object().activeSelf());
}

TEST_F(ToyTest, ATowerSoldAndTakenAgainFromItsPoolIsBuiltAgainFromTheStart) {
    Toy& sold = buildTower("sensible_tower", 2);
    level().sellToy(sold, 0);
    runFor(0.6f);
    Toy& again = beginTower("sensible_tower", 2);
    // The pool hands out the same object, so its old state would carry over if building did not
    // reset it.
    ASSERT_EQ(&again, &sold);

    runFor(again.building->init_construction_time - 0.1f);
    EXPECT_TRUE(again.building->construction_in_progress);
    runFor(0.2f);
    EXPECT_FALSE(again.building->construction_in_progress);
}

TEST_F(ToyTest, AnOccupiedIslandOrAnUnaffordablePriceBuildsNothingAndCostsNothing) {
    parkHero();
    const Toy& standing = buildTower("airy_tower", 2);
    for (const char* kind : {"sensible_tower", "sensible_tower_hero", "no_such_tower"}) {
        EXPECT_FALSE(level().PlaceToyOnIsland(kind, island(2).object())) << kind;
    }
    level().my_inventory->SubtractWish(WishType::Sensible, 46);
    EXPECT_FALSE(level().PlaceToyOnIsland("slow_ghost", island(3).object()));

    EXPECT_EQ(island(2).my_toy, &standing);
    EXPECT_FALSE(island(3).isBlocked());
    EXPECT_EQ(level().dreams, 970);
    EXPECT_TRUE(level().HaveHero(RuneType::Sensible));
}

TEST_F(ToyTest, AHeroIsMovedByAHoldOnItsIslandAndSoldByOneOnItsHead) {
    Toy& hero = parkHero();
    const std::shared_ptr<Rune> rune = hero.rune;
    EXPECT_EQ(&buildTower("sensible_tower_hero", 4), &hero);
    EXPECT_FALSE(level().HaveHero(RuneType::Sensible));

    const auto hold = [this](Vec2 place, float seconds) {
        press(place);
        runFor(seconds);
        release();
    };
    // Half a second on the island lifts the hero off it and back to its invisible one, ready to be
    // placed again.
    hold(island(4).position2D(), 0.5f);
    EXPECT_TRUE(hero.island->invisible);
    EXPECT_TRUE(level().HaveHero(RuneType::Sensible));
    EXPECT_EQ(Monitor::Instance->island_selected, "BAD");

    buildTower("sensible_tower_hero", 7);
    const Vec2 head = island(7).position2D() + Vec2{0, 1.25f};
    // On the head, half a second merely selects the island, while 1.1 seconds sell the hero. Its
    // rune outlives the sale and is there again when the hero is bought back.
    hold(head, 0.5f);
    EXPECT_EQ(Monitor::Instance->island_selected, "island_7");
    level().ClearAll(SelectedType::Null, "");
    hold(head, 1.1f);
    EXPECT_FALSE(island(7).my_toy);
    EXPECT_EQ(level().dreams, 1000);
    EXPECT_EQ(buildTower("sensible_tower_hero", 4).rune, rune);
}

TEST_F(ToyTest, AModulatorFlipsItsIslandAndIsGone) {
    // The first modulator makes the island Temporary and the second turns it back to Permanent.
    // Here the island has a snapshot to save just while it is Temporary.
    for (const IslandType expected : {IslandType::Temporary, IslandType::Permanent}) {
        buildTower("modulator", 2);
        EXPECT_EQ(island(2).island_type, expected);
        EXPECT_FALSE(island(2).isBlocked());
        EXPECT_EQ(island(2).getSnapshot().has_value(), expected == IslandType::Temporary);
    }
    EXPECT_EQ(level().getToys(), 0);
}

TEST_F(ToyTest, OneCityAtATimeAndOneSoldUnfinishedBarsNoOther) {
    const unitStats& city = *Central::Instance->getToy("sensible_city");
    const unitStats& ghost = *Central::Instance->getToy("slow_ghost");
    Toy& unfinished = beginTower("sensible_city", 2);
    // An unfinished city already counts against a second one, but does not yet open the night
    // towers.
    EXPECT_FALSE(level().canBuildToy(city));
    EXPECT_FALSE(level().canBuildToy(ghost));

    level().sellToy(unfinished, 0);
    EXPECT_TRUE(level().canBuildToy(city));
    buildTower("sensible_city", 3);
    EXPECT_FALSE(level().canBuildToy(city));
    EXPECT_TRUE(level().canBuildToy(ghost));
}

TEST_F(ToyTest, NightTowersEarnForTheCityAndFollowItsOwl) {
    Toy& early = buildGhost(2);
    Toy& city = *level().city;
    city.rune->setMaxLevel(3);
    early.addXp(7, true);
    EXPECT_EQ(city.rune->xp, 7);

    learn(city, EffectType::Owl, 2);
    // The Owl reaches night towers both ways: those that stand when the city learns it, and those
    // built afterwards.
    EXPECT_EQ(early.rune->getLevel(EffectType::Owl), 2);
    EXPECT_EQ(buildGhost(3).rune->getLevel(EffectType::Owl), 2);

    level().sellToy(early, 0);
    EXPECT_EQ(level().night_towers.size(), 1U);
}

TEST_F(ToyTest, AWishBuysAmmunitionUpToTheMaximumButNotDuringConstruction) {
    Firearm& weapon = *buildGhost(2).firearm;
    const Inventory& inventory = *level().my_inventory;
    weapon.setAmmo(3);
    // A wish adds 10 rounds up to 20: 3 becomes 13, then 20 instead of 23, and stays there.
    for (const float expected : {13, 20, 20}) {
        weapon.AddAmmo(1);
        EXPECT_EQ(weapon.Ammo(), expected);
    }
    EXPECT_EQ(inventory.GetWishScore(), 43);

    beginTower("slow_ghost", 3).firearm->AddAmmo(1);
    // The 5 wishes less are the price of the tower; while under construction it takes no
    // ammunition and no wish for it.
    EXPECT_EQ(inventory.GetWishScore(), 38);
}

TEST_F(ToyTest, ASpentNightTowerBlocksItsIslandForTenSeconds) {
    spendAmmo(buildGhost(2));
    ASSERT_TRUE(waitUntil([] { return island(2).haveDeadIsland(); }));
    runFor(3.15f);
    // The timer shows whole seconds of the ten: 7 are left after 3.15. At 9.65 the island is still
    // blocked, at 10.65 it is free.
    EXPECT_EQ(island(2).getSnapshot()->block_timer, 7);
    runFor(6.5f);
    EXPECT_TRUE(island(2).isBlocked());
    runFor(1);
    EXPECT_FALSE(island(2).isBlocked());
}

TEST_F(ToyTest, ATowerBuiltWhileTheLastOneFadesKeepsTheIsland) {
    spendAmmo(buildGhost(2));
    // Built before the spent tower has faded, whose end must neither clear my_toy nor leave a dead
    // island under the successor.
    const Toy& successor = buildGhost(2);
    runFor(1);
    EXPECT_EQ(island(2).my_toy, &successor);
    EXPECT_FALSE(island(2).haveDeadIsland());
}

TEST_F(ToyTest, ARestoredTowerKeepsItsAmmunitionOrGoesOnBuilding) {
    Toy& ghost = buildGhost(2);
    ghost.firearm->setAmmo(7);
    Toy& restored = beginTower("sensible_tower_ghost", 3);
    // The snapshot of a finished tower makes the new one stand as well, with its 7 rounds instead
    // of the full 20.
    restored.loadSnapshot(ghost.getSnapshot());
    runFor(1);
    EXPECT_EQ(restored.firearm->Ammo(), 7);
    EXPECT_TRUE(restored.firearm->active);

    const ToySaver unfinished = beginTower("sensible_tower_ghost", 4).getSnapshot();
    Toy& resumed = beginTower("sensible_tower_ghost", 5);
    resumed.loadSnapshot(unfinished);
    EXPECT_FALSE(resumed.firearm->active);
    runFor(1);
    EXPECT_EQ(resumed.firearm->Ammo(), 20);
}

TEST_F(ToyTest, ACastleThatLearnedRenewHealsWithoutATap) {
    level().castle->rune->GiveSpecialSkill(EffectType::Renew);
    step();
    level().AdjustHealth(-5);
    EXPECT_TRUE(waitUntil([] { return level().health > 995; }));
}

TEST_F(ToyTest, StatisticsSummariseExperienceByLevel) {
    tower_stats record{.name = "T", .island_name = "I"};
    record.initSkillStats(RuneType::Sensible);
    EXPECT_EQ(record.getConciseString(), "");

    Moon::Instance->TIME = 3;
    record.addXp(EffectType::Laser, 0, 30);
    Moon::Instance->TIME = 60;
    record.addXp(EffectType::Laser, 0, 5.5f);
    record.addXp(EffectType::Meteor, 4, 10);
    record.addXp(EffectType::Meteor, -1, 10);
    // Each entry reads level, experience and time: Laser's 30 and 5.5 join to 35.5 under the time
    // of the first gain, 3 and not 60. The gain at level -1 is dropped.
    EXPECT_EQ(record.getConciseString(), "T|I:12|0_35.5_3:39|4_10_60");
    // The trimmed copy keeps just the levels that gained something, one for each skill.
    const tower_stats trimmed = record.TrimClone();
    ASSERT_EQ(trimmed.skill_stats.size(), 2U);
    for (const auto& [group, level] : {std::pair{0, 0}, {1, 4}}) {
        ASSERT_EQ(trimmed.skill_stats[group].skill_stats.size(), 1U) << group;
        EXPECT_EQ(trimmed.skill_stats[group].skill_stats[0].lvl, level) << group;
    }
}

}  // namespace

}  // namespace ombrevale
