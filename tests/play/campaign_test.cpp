/*
 * Plays the campaign to its end with scripted players and checks how each run comes out. A test
 * enters a level by a premade game or by taps, then hands it to playOut, which lets Autoplay play
 * it while a Shepherd watches the monsters, and returns the report that the test judges. Entering
 * must come first, because the Shepherd loads the map of the level that is current when it is
 * created. One further test plays nothing and only reads the level definitions.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <array>
#include <map>
#include <set>

#include "content/levels/init_level.h"
#include "content/levels/level.h"
#include "content/maps/map_layout.h"
#include "devtools/autoplay/autoplay.h"
#include "devtools/autoplay/fake_player.h"
#include "devtools/autoplay/fake_runner.h"
#include "flow/central.h"
#include "flow/peripheral.h"
#include "monsters/hit_me.h"
#include "monsters/movement/ai.h"
#include "platform/core/time.h"
#include "platform/system/files.h"
#include "play/tutorial_player.h"

namespace ombrevale {
namespace {

/// Keeps an eye on every monster of a level: none may stand still for long or be pushed off the map.
class Shepherd final : public Component {
public:
    // A set, so that a monster stuck on one spot gives one line and not one for every round.
    std::set<std::string> complaints;

private:
    static constexpr float round_seconds = 0.5f;
    static constexpr float patience = 20;  ///< Scared or jammed in a crowd, it still makes a step in this time.
    static constexpr float step = 0.5f;
    static constexpr float margin = 1;  ///< Paths begin on the map's very edge.

    struct Sighting {
        Vec2 place;
        float time = 0;
    };

    // Needs a level to be current already, since it loads that level's map once and measures
    // against it from then on.
    void onCreate() override {
        object().keepAcrossScenes();
        map_ = MapLayout::load(Central::Instance->getLevel(Central::Instance->current_lvl)->name);
        repeat(&Shepherd::makeRound, 0, round_seconds);
    }

    // Runs twice a second, and does nothing outside InGame, so a level that is already won or lost
    // brings no complaints.
    void makeRound() {
        if (Central::Instance->state != GameState::InGame) return;
        for (const Ref<Object>& body : Peripheral::Instance->monsters_transform->children()) {
            if (const Ref<HitMe> monster = body->get<HitMe>(); monster && monster->isAlive()) watch(*monster);
        }
    }

    void watch(const HitMe& body) {
        const Object& monster = body.object();
        const Sighting now{monster.position2D(), Time::now()};
        // The key holds the life beside the id, so an id that comes back with another life starts
        // with a fresh sighting. The place kept is where the monster last got clear, not where it
        // stood a round ago: at 0.2 a round, a slow walker passes the step of 0.5 in the third
        // round. One that stays within 0.5 of its place from time 10 on is reported once the clock
        // is past 30.
        Sighting& last = sightings_.try_emplace({monster.id(), monster.life()}, now).first->second;
        // A night tower may hold it still for as long as its ammunition lasts.
        if (distance(last.place, now.place) > step || body.my_ai->isStunned()) last = now;

        const auto complain = [&](const char* what) {
            complaints.insert(fmt::format("{} {} near ({:.0f}, {:.0f})", monster.name, what, now.place.x, now.place.y));
        };
        if (now.time - last.time > patience) complain("is stuck");
        // The map is centred on the origin, so a map 20 wide lets x run from -11 to 11 with the
        // margin.
        if (std::abs(now.place.x) > map_.size.x / 2 + margin || std::abs(now.place.y) > map_.size.y / 2 + margin) {
            complain("has left the map");
        }
    }

    MapLayout map_;
    std::map<std::pair<int, int>, Sighting> sightings_;
};

struct Pair {
    int level = 0;
    Difficulty difficulty = Difficulty::Normal;
};

std::vector<Pair> everyPair() {
    // Starts with one default pair, level 0 on Normal, the only difficulty tested there. The
    // levels after it bring three pairs each, so a last level of 9 makes 28.
    std::vector<Pair> pairs{{}};
    for (int level = 1; level <= Central::last_level; ++level) {
        for (const Difficulty difficulty : {Difficulty::Normal, Difficulty::Hard, Difficulty::Insane}) {
            pairs.push_back({level, difficulty});
        }
    }
    return pairs;
}

class CampaignTest : public TutorialPlayer {
protected:
    // A control that stays out of reach fails the test and is not tapped.
    void click(const std::string& path) {
        ASSERT_TRUE(waitUntil([&] { return canTap(find(path)); }, 5)) << path;
        tap(path);
    }

    /// Boots and enters the level in its premade game.
    void enterPremade(Pair pair) {
        boot();
        LevelRun run(*engine);
        run.openPremadeGame(pair.level);
        run.enter(pair.level, pair.difficulty);
    }

    /// Plays the level that has been entered to its end: by its own script, or else by the one given.
    RunReport playOut(Pair pair, const std::vector<std::string>& scripts = {}) {
        const Ref<Shepherd> shepherd = Scene::create("shepherd")->add<Shepherd>();
        LevelRun run(*engine);
        const RunReport report = Autoplay{pair.level, pair.difficulty, scripts}.playOn(run);
        // Joined and compared with an empty text, so that a failure prints every complaint at
        // once.
        EXPECT_EQ(fmt::to_string(fmt::join(shepherd->complaints, "\n")), "");
        // The object outlives scene changes, so it has to be removed by hand. Left alone, it would
        // measure the next level's monsters against this level's map.
        shepherd->object().destroy();
        return report;
    }

    /// A script that fills the map with the three plain towers, and upgrades none.
    std::string plainTowers(int index) const {
        // Taken in turn by the number of orders made so far, so skipped islands do not break the
        // cycle: the fourth permanent island gets Sensible again.
        static constexpr std::array kinds{"Sensible", "Airy", "Vexing"};
        std::vector<std::string> orders;
        for (const MapIsland& place : MapLayout::load(central().getLevel(index)->name).islands) {
            if (place.type != IslandType::Permanent) continue;
            orders.push_back(fmt::format(R"({{"island": "{}", "toy_id": {{"rune_type": "{}", "toy_type": "Normal"}}}})",
                                         place.name, kinds[orders.size() % kinds.size()]));
        }
        // Each call writes over the same file, so a script has to be played before the next one is
        // made.
        const std::string file = options.data_folder + "/plain.json";
        Files::writeAtomically(file, fmt::format(R"({{"towers": [{}]}})", fmt::join(orders, ",")));
        return file;
    }
};

class EveryPairTest : public CampaignTest, public testing::WithParamInterface<Pair> {};

TEST_P(EveryPairTest, ItsScriptWinsFairly) {
    enterPremade(GetParam());
    const RunReport report = playOut(GetParam());
    EXPECT_EQ(report.result, "won") << report.toJsonLine();
    EXPECT_EQ(report.difficulty, GetParam().difficulty);

    // Looked up after the run, because it is the orders of the player that has just played that
    // must be free of force, at all three places where it can be set: the player, a tower and an
    // upgrade.
    const FakePlayer& player = *FakeRunner::Instance->fake_players.at(0).fake_player;
    EXPECT_FALSE(player.force_all_towers || player.force_all_upgrades);
    for (const BuildTower& order : player.towers) {
        EXPECT_FALSE(order.force || std::ranges::any_of(order.upgrades, &TowerUpgrade::force)) << order.island;
    }
}

INSTANTIATE_TEST_SUITE_P(Campaign, EveryPairTest, testing::ValuesIn(everyPair()), [](const auto& test) {
    // Gives names such as 0_Normal or 4_Insane.
    return fmt::format("{}_{}", test.param.level, enumName(test.param.difficulty));
});

TEST_F(CampaignTest, ANewGameLeadsThroughTheTutorialAndAllLevelsToTheEnding) {
    boot();
    click("slot_0/card");
    for (int index = 0; index <= Central::last_level; ++index) {
        SCOPED_TRACE(index);
        click(fmt::format("level_{}", index));
        click("play_level");
        click("confirm_start/page/yes");
        waitForState(GameState::InGame);
        // Only level 0 has the tutorial, and it must be followed before Autoplay takes the level
        // over.
        if (index == 0) followTutorial();
        const RunReport report = playOut({index});
        ASSERT_EQ(report.result, "won") << report.toJsonLine();
        ASSERT_EQ(report.level, index);
        click("won_continue");
    }
    EXPECT_EQ(central().state, GameState::WonGame);

    // A second boot, so that the progress checked is what the slot has kept and not what the first
    // run still held in memory.
    boot();
    click("slot_0/card");
    EXPECT_EQ(central().getMaxLevel(), Central::last_level);
}

TEST_F(CampaignTest, BuildingNothingLosesEveryLevel) {
    for (int index = 0; index <= Central::last_level; ++index) {
        enterPremade({index});
        EXPECT_EQ(playOut({index}, {"none"}).result, "lost") << index;
    }
}

// Its overlays once paused a busy wave, and the run stalled.
TEST_F(CampaignTest, TheDeveloperControlsChangeNothingOfARun) {
    for (const int index : {4, 9}) {
        const Pair pair{index, Difficulty::Insane};
        std::array<std::string, 2> runs;
        // The flag doubles as the index: false fills runs[0] and true fills runs[1]. The option is
        // set before enterPremade boots the game.
        for (const bool developer : {false, true}) {
            options.developer = developer;
            enterPremade(pair);
            runs.at(developer) = playOut(pair).toJsonLine();
        }
        // Compares the whole report line, so two runs of the same script must agree in every value
        // it holds.
        EXPECT_EQ(runs[1], runs[0]) << index;
        EXPECT_THAT(runs[0], testing::HasSubstr(R"("result":"won")"));
    }
}

TEST_F(CampaignTest, FromTheFourthLevelOnPlainTowersLoseOnHard) {
    // Levels count from 0, so index 3 is the fourth.
    for (int index = 3; index <= Central::last_level; ++index) {
        const Pair pair{index, Difficulty::Hard};
        enterPremade(pair);
        EXPECT_EQ(playOut(pair, {plainTowers(index)}).result, "lost") << index;
    }
}

TEST_F(CampaignTest, TheLevelsGrowLongerAndEachBringsNewMonstersUntilAllHaveCome) {
    boot();
    // These two count as met from the start, so no wave has to bring them for the last check to
    // hold.
    std::set<std::string> met{"Null", "TestUnit"};
    std::size_t waves_before = 0;
    for (int index = 0; index <= Central::last_level; ++index) {
        const InitLevel definition = InitLevel::read(central().getLevel(index)->definitionPath());
        const std::vector<InitWave> waves = definition.getInitWave(Difficulty::Normal);
        const std::size_t met_before = met.size();
        for (const InitWave& wave : waves) {
            for (const InitWavelet& wavelet : wave.wavelets) {
                for (const InitEnemyCount& group : wavelet.enemies) met.insert(group.name);
            }
        }
        EXPECT_GT(met.size(), met_before) << index;
        // The exchange hands back the count of the level before and stores this one's. Equal
        // lengths pass, and level 0 is compared with 0.
        EXPECT_GE(waves.size(), std::exchange(waves_before, waves.size())) << index;
    }
    // The set ignores repeats, so equal sizes mean that the waves on Normal bring each remaining
    // type at least once.
    EXPECT_EQ(met.size(), enumValues<EnemyType>().size());
}

}  // namespace
}  // namespace ombrevale
