/*
 * Checks two Get helpers that need a running level: assignXP, which shares experience between a
 * tower's rune and the monster, and fixPosition.
 */
#include "controls/spy_glass.h"
#include "flow/util/get.h"
#include "monsters/hit_me.h"
#include "screens/selection/monitor.h"
#include "stats/runes/rune.h"
#include "support/game_test.h"
#include "towers/toy.h"
#include "towers/weapons/firearm.h"

namespace ombrevale {

namespace {

using LevelHelpers = GameTest;

// At level 1 the rune stops at 100. From 96 it takes 4 of the 10, only those 4 are announced, and
// the other 6 return to the monster, whose own stock was emptied first.
TEST_F(LevelHelpers, ExperienceThatARuneCannotTakeGoesBackToTheMonster) {
    startLevel();
    Toy& tower = buildToy("sensible_tower", pointOnPath(0.9f));
    tower.rune->setMaxLevel(1);
    tower.rune->xp = 96;
    const Ref<HitMe> monster = spawnMonster("Soldier");
    monster->stats.SetXp(0);
    float announced = 0;
    Get::onXpAdded.subscribe(&tower, [&](float xp, Vec3) { announced = xp; });

    Get::assignXP(10, 0, monster, tower.firearm, {}, EffectType::Force);
    EXPECT_EQ(tower.rune->xp, 100);
    EXPECT_EQ(announced, 4);
    EXPECT_EQ(monster->stats.remaining_xp, 6);
}

TEST_F(LevelHelpers, CollectiblesAreKeptOnTheMap) {
    startLevel();
    const SpyGlass& camera = *Monitor::Instance->my_spyglass;
    // The margins are half a unit at the side and 0.75 at the top.
    EXPECT_EQ(Get::fixPosition({-99, 99}), Vec2(0.5f - camera.getMapXSize() / 2, camera.getMapYSize() / 2 - 0.75f));
    EXPECT_EQ(Get::fixPosition({3, -2}), Vec2(3, -2));
}

}  // namespace

}  // namespace ombrevale
