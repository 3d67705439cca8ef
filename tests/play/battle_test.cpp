/*
 * Plays whole battles and checks how they end, that a pause freezes them, that a seed repeats them
 * and that nothing carries over to the next level. The fixture redefines one level with three
 * waves, places towers along its path and acts as the player until a condition holds or the game
 * is no longer running. For comparisons it condenses the state into one string, so that two runs
 * or two moments can be matched as a whole. A level must be started before towers are placed or
 * waves played, since these work on the current level.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "content/levels/level.h"
#include "flow/central.h"
#include "flow/moon.h"
#include "flow/peripheral.h"
#include "flow/score_keeper.h"
#include "flow/sun.h"
#include "flow/zoo.h"
#include "monsters/hit_me.h"
#include "monsters/pathfinding/waypoint_multi_pathfinder.h"
#include "platform/core/time.h"
#include "platform/system/screen.h"
#include "stats/runes/rune.h"
#include "stats/wishes/inventory.h"
#include "stats/wishes/variable_stat.h"
#include "support/game_test.h"
#include "towers/collectibles/effect_button.h"
#include "towers/toy.h"

namespace ombrevale {
namespace {

/// Whole battles in the second level's scene, with waves of the test's own.
class Battle : public GameTest {
protected:
    Battle() {
        // The tests lean on these waves: five Soldiers first, then enough monsters to use up the
        // health an undefended level has left, and a nightfall in the second wave that a won
        // battle must end with.
        defineLevel("millpond", {waveOf("Soldier", 5, 3), R"({
            "time_start": "Day", "time_end": "Night", "time_change_percent": 0.1, "points": 60, "wavelets": [
                {"interval": 4, "lull": 4, "end_wait": 15, "enemies": [{"name": "Magical", "c": 14}]}]})",
                                 R"({"time_start": "Night", "points": 80, "wavelets": [
                {"interval": 3, "lull": 2, "enemies": [{"name": "Drone", "c": 3}, {"name": "Moth", "c": 3}]}]})"});
    }

    // Needs a started level. Only the four sensible towers are kept in `towers`, so the experience
    // of the other two doesn't enter outcome().
    void defend() {
        for (const float share : {0.2f, 0.4f, 0.6f, 0.8f})
            towers.emplace_back(&buildToy("sensible_tower", pointOnPath(share)));
        buildToy("airy_tower", pointOnPath(0.3f));
        buildToy("vexing_tower", pointOnPath(0.5f));
    }

    /// Plays at a speed, pressing the wave button and catching wishes, until `done` or the level's end.
    void play(
        TimeScale speed, const std::function<bool()>& done = [] { return false; }) {
        // The condition also does the playing each time it is called. It asks `done` first, so
        // that no further wave is started once the wanted moment has come. A timeout leaves only
        // this function, as ASSERT_TRUE does, and the calling test goes on.
        ASSERT_TRUE(waitUntil(
            [&] {
                if (central().state != GameState::InGame || done()) return true;
                level().ChangeTime(speed);
                if (level().WaveCountdownOngoing()) level().StartWave();
                if (Time::frame() % 25 == 0) catchWishes();
                return false;
            },
            600));
    }

    static void catchWishes() {
        for (const Ref<Effect_Button>& wish : Scene::findAll<Effect_Button>()) {
            if (wish->activeAndEnabled()) wish->OnInput();
        }
    }

    /// Everything that the battle has led to so far.
    std::string outcome() const {
        // fmt writes a float with the fewest digits that read back as the same value, so equal
        // texts mean equal numbers and not merely close ones.
        std::string text = fmt::format("{} {} {} {}", level().TIME, level().dreams, level().health,
                                       level().my_inventory->GetWishScore());
        for (const Ref<Toy>& tower : towers) text += fmt::format(" {}", tower->rune->dmg_xp);
        for (const Ref<HitMe>& monster : monsters())
            text += fmt::format(" {},{}", monster->position().x, monster->position().y);
        return text;
    }

    std::vector<Ref<Toy>> towers;
};

class BattleAtSpeed : public Battle, public testing::WithParamInterface<TimeScale> {};

TEST_P(BattleAtSpeed, IsWonWithAScore) {
    startLevel(1);
    defend();
    // Waves count from 0, so this stops once the first has given way to the second.
    play(GetParam(), [] { return moon().current_wave == 1; });
    EXPECT_NEAR(level().dreams, 600, 0.01) << "five kills share the wave's hundred dreams";
    EXPECT_GT(towers.front()->rune->dmg_xp, 0);

    level().my_inventory->AddWish(WishType::MoreDamage, 1, 1);
    ASSERT_TRUE(level().my_inventory->UseWish(Wish{"MoreDamage"}));
    // The stat rests at 1 while no such wish has been used.
    EXPECT_FLOAT_EQ(level().getStat(WishType::MoreDamage)->getStat(), 1.3f);

    play(GetParam());
    EXPECT_EQ(central().state, GameState::Won);
    EXPECT_EQ(level().health, 10);
    EXPECT_EQ(Sun::Instance->GetCurrentTime(), TimeName::Night);
    EXPECT_GT(level().my_inventory->GetWishScore(), 0);
    EXPECT_GT(ScoreKeeper::Instance->getLevelScore(1, Difficulty::Normal), 0);
    EXPECT_EQ(central().current_lvl, 2);
}

TEST_P(BattleAtSpeed, IsLostWithoutTowers) {
    startLevel(1);
    play(GetParam(), [] { return moon().current_wave == 1; });
    EXPECT_EQ(level().health, 5) << "each of five monsters costs one";
    // Five health are left and fourteen monsters come next, so the level is lost before its last
    // wave.
    play(GetParam());
    EXPECT_EQ(central().state, GameState::Lost);
    EXPECT_EQ(level().monstersOnField(), 0);
    EXPECT_EQ(ScoreKeeper::Instance->getTotalScore(), 0);
}

// With an empty prefix a test is called, for example, BattleAtSpeed.IsWonWithAScore/Fast.
// GoogleTest wants these suffixes unique and made of letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(, BattleAtSpeed,
                         testing::Values(TimeScale::Normal, TimeScale::Fast, TimeScale::SuperFastPress),
                         [](const auto& info) { return enumName(info.param); });

TEST_F(Battle, StandsStillThroughALongPause) {
    startLevel(1);
    defend();
    play(TimeScale::Normal, [] { return moon().TIME > 7; });
    // With an empty field the comparison would have no monster positions to watch.
    ASSERT_GT(level().monstersOnField(), 0);
    level().Pause(true);
    step();
    const std::string before = outcome();
    runFor(120);
    EXPECT_EQ(outcome(), before);

    // The test doesn't end the pause itself; play() does, by setting the speed again.
    play(TimeScale::Normal);
    EXPECT_EQ(central().state, GameState::Won);
    EXPECT_EQ(level().health, 10);
}

TEST_F(Battle, OneSeedGivesOneOutcome) {
    // Options must be set before boot(). The folder suffixes add up to a, ab, abc and abcd, so
    // that each run has a data folder of its own. `towers` is cleared because outcome() would
    // otherwise still read the toys of the run before.
    const auto fight = [this](std::uint64_t seed, const std::string& folder, bool drawn = false) {
        options.seed = seed;
        options.data_folder += folder;
        towers.clear();
        boot();
        startLevel(1);
        defend();
        play(TimeScale::Fast, [drawn] {
            if (drawn && Time::frame() % 10 == 0) {
                EXPECT_FALSE(Screen::capture().empty());
            }
            // Stopping with two monsters on the field keeps their positions in the outcome, where
            // small differences show.
            return moon().current_wave == 2 && level().monstersOnField() == 2;
        });
        return outcome();
    };
    const std::string first = fight(7, "a");
    EXPECT_EQ(fight(7, "b"), first);
    // If the seed were ignored, the equal outcomes would prove nothing.
    EXPECT_NE(fight(8, "c"), first);
    // Drawing changes nothing that the game can see.
    EXPECT_EQ(fight(7, "d", true), first);
}

TEST_F(Battle, LeavesNothingToTheNextLevel) {
    defineLevel("twin_brooks", {waveOf("Soldier", 4), waveOf("Soldier", 1)}, 70, 8);
    startLevel(1);
    defend();
    // Leaves the level in mid-wave, with monsters out, towers built and time running fast, so that
    // the checks below have something to find if it isn't cleared away.
    play(TimeScale::Fast, [] { return moon().current_wave == 1 && moon().TIME > 30 && level().monstersOnField() > 0; });
    level().my_inventory->UseWish(Wish{"MoreDamage"}, true);

    startLevel(2);
    EXPECT_EQ(level().dreams, 70);
    EXPECT_EQ(level().getCurrentTimeScale(), TimeScale::Normal);
    EXPECT_EQ(level().getStat(WishType::MoreDamage)->getStat(), 1);
    EXPECT_EQ(level().my_inventory->GetWishScore(), 0);
    EXPECT_EQ(Sun::Instance->GetCurrentTime(), TimeName::Day);
    // Neither count can be negative, so a sum of zero means that both are zero.
    EXPECT_EQ(level().monstersOnField() + level().arrows_transform->childCount(), 0);
    for (const Ref<Toy>& toy : Scene::findAll<Toy>()) {
        // Toys may remain as long as they are inactive, and a hero may stand in a fresh level.
        EXPECT_TRUE(!toy->activeAndEnabled() || toy->toy_type == ToyType::Hero) << toy->object().name;
    }

    // A new tower and a new monster must not bring along experience or wounds from the level
    // before.
    EXPECT_EQ(buildToy("sensible_tower", pointOnPath(0.5f)).rune->xp, 0);
    EXPECT_FLOAT_EQ(spawnMonster("Soldier")->getPercentMass(), 1);
}

TEST_F(Battle, NoMonsterOfAnyKindStaysStuckOnAnyPath) {
    selectSlot();
    // The large health keeps a level from being lost while its monsters walk through undefended.
    for (int index = 0; index <= Central::last_level; ++index)
        defineLevel(central().getLevel(index)->name, {waveOf("Soldier", 1)}, 0, 1000);
    for (int index = 0; index <= Central::last_level; ++index) {
        startLevel(index);
        level().ChangeTime(TimeScale::SuperFastPress);
        // Read after startLevel(), since each level has its own number of paths.
        const int paths = static_cast<int>(WaypointMultiPathfinder::Instance->paths.size());
        for (const EnemyType kind : enumValues<EnemyType>()) {
            if (kind == EnemyType::Null || kind == EnemyType::TestUnit) continue;
            for (int path = 0; path < paths; ++path) spawnMonster(enumName(kind), path);
            runFor(0.2f);
        }
        EXPECT_TRUE(waitUntil([] { return level().monstersOnField() == 0; }, 40)) << "in level " << index;
        // Counts on at least 21 kinds per path, each costing one health or more on arrival: with
        // two paths at most 958 may remain. When kinds are added, the bound still holds but no
        // longer notices each one that vanishes, unless the 21 is raised too.
        EXPECT_LE(level().health, 1000 - 21 * paths) << "some vanished on the way in level " << index;
    }
}

}  // namespace

}  // namespace ombrevale
