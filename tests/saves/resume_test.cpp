/*
 * Checks that a resumed game equals the one that was saved. describeGame() turns the live objects
 * into text, the fixture keeps such a text at each completed save under its wave, and after a load
 * the two texts are compared. Games come back by a request within the running level, after a new
 * boot, or in a second process started from the same test binary. Further tests cover damaged
 * records, restarts and the separation of slots.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>

#include "flow/central.h"
#include "flow/moon.h"
#include "flow/peripheral.h"
#include "flow/score_keeper.h"
#include "flow/sun.h"
#include "platform/core/strings.h"
#include "platform/system/files.h"
#include "saves/multi_level_state_saver.h"
#include "saves/save_state.h"
#include "screens/selection/monitor.h"
#include "stats/runes/rune.h"
#include "stats/skills/skill_master.h"
#include "stats/skills/special_skill.h"
#include "stats/skills/stat_bit.h"
#include "stats/unit_stats.h"
#include "stats/wishes/inventory.h"
#include "support/game_test.h"
#include "towers/building.h"
#include "towers/dead_island.h"
#include "towers/island_button.h"
#include "towers/skills/totems.h"
#include "towers/toy.h"
#include "towers/weapons/arrow.h"
#include "towers/weapons/firearm.h"

namespace ombrevale {
namespace {

using testing::HasSubstr;
using testing::UnorderedElementsAre;

constexpr int rich_level = 7;  // It has fake castles.
// Set only for the second process, to which it hands the data folder of the first. Its presence is
// also what tells that process which part of the test to play.
constexpr const char* resume_variable = "OMBREVALE_TEST_RESUME_FROM";

std::string describe(const Rune& rune) {
    std::string text = fmt::format("rune {} level {}/{} xp {} spent {} range {}", enumName(rune.runetype), rune.level,
                                   rune.max_level, rune.xp, rune.invested_cost, rune.getRange());
    // Only active skills are listed, so finding "Laser=" in the text proves that the upgrade took
    // effect.
    for (const auto& skill : rune.stats) {
        if (skill->active) text += fmt::format(" {}={}", enumName(skill->effect_type), rune.get(skill->effect_type));
    }
    return text;
}

std::string describe(const Island_Button& island) {
    std::string text =
        fmt::format("{} {} blocked {}", island.parent->name, enumName(island.island_type), island.blocked);
    if (island.haveDeadIsland()) text += fmt::format(" dead {}", island.block->my_time);
    if (const Ref<Toy> toy = island.my_toy) {
        text += fmt::format(" {} #{} building {} {}", toy->my_name, toy->rune->order,
                            toy->building->construction_in_progress, describe(*toy->rune));
        // Construction time and ammo are told only where they mean something: for a tower still
        // being built, and for a temporary one. The order number shows whether towers come back in
        // the sequence in which they were built.
        if (toy->building->construction_in_progress)
            text += fmt::format(" for {}", toy->building->current_construction_time);
        if (toy->firearm && toy->toy_type == ToyType::Temporary) text += fmt::format(" ammo {}", toy->firearm->Ammo());
    }
    return text + "\n";
}

/// The level as the running game has it, told without the help of the save code.
std::string describeGame() {
    const Peripheral& level = *Peripheral::Instance;
    const ScoreKeeper& score = *ScoreKeeper::Instance;
    std::string text = fmt::format(
        "level {} {} wave {} of {} ({} s, {}) dreams {} health {}/{} score {} after {} s\ncity {} night towers {} "
        "weapons {}\n",
        Central::Instance->current_lvl, enumName(Central::Instance->getCurrentDifficultyLevel()),
        Moon::Instance->waveToResume(), Moon::Instance->GetWaveCount(), Moon::Instance->Waves.back()->total_run_time,
        enumName(Sun::Instance->GetCurrentTime()), level.dreams, level.health, level.max_health, score.getTotalScore(),
        score.getLevelTime(), level.haveCity(), level.night_towers.size(), level.firearms.size());
    for (const auto& [name, island] : Monitor::Instance->islands) text += describe(*island);
    for (const auto& [type, point] : level.hero_points) text += fmt::format("{} point {}\n", enumName(type), point);
    for (const auto& rune : Central::Instance->hero_toy_stats) text += describe(*rune) + "\n";
    for (const auto& kind : Central::Instance->actors)
        text += fmt::format("{} {} {}\n", kind->name, kind->is_unlocked, kind->cost_type->amount);
    for (const Wishlet& held : level.my_inventory->wishes) {
        text +=
            fmt::format("wish {} {} x{}\n", enumName(held.my_wish->type), held.my_wish->strength, held.my_wish->count);
    }
    for (const Ref<SpecialSkill>& skill : level.my_skillmaster->skills) {
        // The time is rounded to whole seconds, so 12.4 and 12.1 read the same and a sliver lost
        // in saving does not count as a difference.
        if (skill->in_inventory)
            text += fmt::format("skill {} {} {}\n", enumName(skill->type), enumName(skill->getState()),
                                std::round(skill->remaining_time));
    }
    // A sorted set makes the text independent of the order in which the scene yields the mines.
    // Two mines that print the same position count as one.
    std::set<std::string> mines;
    for (const Ref<Arrow>& arrow : Scene::findAll<Arrow>()) {
        if (arrow->activeAndEnabled() && arrow->arrow_type == ArrowType::Totem)
            mines.insert(fmt::format("mine {:.2f} {:.2f}\n", arrow->position().x, arrow->position().y));
    }
    for (const std::string& mine : mines) text += mine;
    return text;
}

class Resume : public GameTest {
protected:
    Resume() { defineLevel("mirage_keeps", std::vector(7, waveOf("Soldier", 2))); }

    /// Keeps a description of the game at each save, by wave.
    void start(Difficulty difficulty = Difficulty::Normal) {
        startLevel(rich_level, difficulty);
        // The key is the wave to resume at: beating the first wave fills saved[1]. Saving the same
        // wave again, after going back, replaces the older text.
        MultiLevelStateSaver::onSaveCompleteStartWave.subscribe(
            &moon(), [this] { saved[moon().waveToResume()] = describeGame(); });
    }

    /// The game in the very frame in which a load request has brought it back.
    std::string resumed(const std::string& request) {
        // An empty request is for a load that the caller has already begun, as the tap on the
        // slot's card does.
        if (!request.empty()) central().changeState(GameState::Loading, request);
        waitForState(GameState::InGame);
        return describeGame();
    }

    // Returns the first island that fits, so calls in a row move on to the next one only once the
    // last has been taken. With none left it throws, which fails the test at once.
    static Island_Button& freeIsland(IslandType type) {
        for (const auto& [name, island] : Monitor::Instance->islands) {
            if (!island->isBlocked() && !island->invisible && island->island_type == type) return *island;
        }
        throw std::runtime_error("no island is free");
    }

    Toy& build(const std::string& kind, IslandType type = IslandType::Permanent) {
        return buildToy(kind, freeIsland(type).parent->name);
    }

    static void train(Toy& toy, EffectType skill) {
        // The experience is there to pay for the upgrade; Upgrade() has to report more than 0, or
        // the later comparison would be about an untrained tower.
        toy.addXp(400, false);
        ASSERT_GT(toy.rune->Upgrade(skill, true), 0) << enumName(skill);
    }

    /// Builds a bit of everything that a save has to hold, and beats a wave with it.
    void playRichWave() {
        train(build("sensible_tower"), EffectType::Laser);
        train(build("vexing_tower_hero"), EffectType::Range);
        // The city has to be unlocked before it can be built, and the flag itself belongs to what
        // the save must bring back.
        central().getToy("sensible_city")->is_unlocked = true;
        train(build("sensible_city"), EffectType::Owl);
        build("slow_ghost", IslandType::Temporary).firearm->setAmmo(7);
        // Both calls use up a free island, so they follow the builds above. One tests a type that
        // differs from the level's own, the other a timer that is still running.
        freeIsland(IslandType::Permanent).ChangeType(IslandType::Temporary, false);
        freeIsland(IslandType::Temporary).MakeDeadIsland(60);
        level().my_inventory->AddWish(WishType::Sensible, 4.5f, 1);
        level().my_inventory->AddWish(WishType::MoreDamage, 1, 2);
        level().AdjustHealth(-3);
        ScoreKeeper::Instance->SetTotalScore(77);

        central().getHeroRune(RuneType::Vexing)->GiveSpecialSkill(EffectType::Bees);
        // The half second gives the new skill's button time to appear. Casting it leaves mines on
        // the path and a skill that is not ready, two things that exist only in the middle of a
        // level.
        runFor(0.5f);
        tap("skill_Bees");
        tapAt(pointOnPath(0.7f));
        runFor(4);
        Ref<Toy> unfinished;
        level().makeToy("airy_tower", freeIsland(IslandType::Permanent), true, unfinished, false);
        // Long enough for the tower to be unfinished still when the wave ends, so that the save
        // holds a building site.
        unfinished->building->current_construction_time = 100;
        beatWave();
    }

    // Tells which wave each place of the ring holds, with -1 for an unused one. Tests compare it
    // without order, since the position of a wave in the ring does not matter to them.
    static std::vector<int> ring() {
        std::vector<int> waves;
        for (const auto& state : slot().midlevels) waves.push_back(state->current_wave);
        return waves;
    }

    std::map<int, std::string> saved;
};

TEST_F(Resume, ARichGameIsTheSameInANewProcess) {
    // This branch runs in the second process. The text is written before the game runs on for its
    // picture, because a moving game would no longer match.
    if (const char* folder = std::getenv(resume_variable)) {
        options.data_folder = folder;
        options.seed = 99;
        boot();
        tap("slot_0/card");
        Files::writeAtomically(options.data_folder + "/resumed.txt", resumed(""));
        runFor(1.5f);
        screenshot("resumed_game");
        return;
    }
    start(Difficulty::Hard);
    playRichWave();
    // Guards the comparison below: two descriptions that both lacked the mines would be equal as
    // well.
    for (const char* feature :
         {"Hard wave 1", "Laser=", "Sensible point 1", "Vexing point 0", "city true", "ammo 7", "dead", "airy_tower #",
          "building true", "fake_castle", "mine ", "MoreDamage 1 x2", "Bees NoResources"}) {
        ASSERT_THAT(saved[1], HasSubstr(feature));
    }
    // The first game has to be over before another process opens the same data folder.
    stopEngine();

    // The link is resolved here, because within the shell that runs the command /proc/self/exe
    // would name another program. The filter limits the second process to this one test.
    const std::string command =
        fmt::format("{}='{}' '{}' --gtest_filter=Resume.ARichGameIsTheSameInANewProcess --gtest_brief=1",
                    resume_variable, options.data_folder, std::filesystem::read_symlink("/proc/self/exe").string());
    ASSERT_EQ(std::system(command.c_str()), 0);
    // A text that was never written reads as empty and so fails the comparison.
    EXPECT_EQ(Files::read(options.data_folder + "/resumed.txt").value_or(""), saved[1]);
}

TEST_F(Resume, ARichGameIsTheSameAfterGoingBackInPlace) {
    start(Difficulty::Hard);
    beatWave();
    playRichWave();
    for (int wave = 3; wave <= 4; ++wave) {
        level().addDreams(10, {}, false);
        // A new tower in each wave makes saved[3] and saved[4] differ, so going back one wave too
        // far or too few would show.
        build("vexing_tower");
        beatWave();
    }
    // The ring has three places, so the save of wave 4 has pushed out that of wave 1.
    EXPECT_THAT(ring(), UnorderedElementsAre(2, 3, 4));
    EXPECT_EQ(resumed("LoadSnapshot"), saved[4]);
    EXPECT_EQ(resumed("GoBack1"), saved[3]);
    EXPECT_THAT(ring(), UnorderedElementsAre(2, 3, -1));

    // Beating the wave puts 4 back into the ring. GoBack2 counts from that newest save even after
    // the loss, so it leads to 2 and clears 3 and 4.
    beatWave();
    level().AdjustHealth(-100);
    waitForState(GameState::Lost);
    EXPECT_EQ(resumed("GoBack2"), saved[2]);
    EXPECT_THAT(ring(), UnorderedElementsAre(2, -1, -1));

    // The restored towers are not completed a second time, and the level goes on to its end.
    runFor(1);
    EXPECT_EQ(level().night_towers.at(0)->firearm->Ammo(), 7);
    while (moon().current_wave < moon().GetWaveCount()) beatWave();
    waitForState(GameState::Won);
    EXPECT_THAT(ring(), UnorderedElementsAre(-1, -1, -1));
    EXPECT_TRUE(ScoreKeeper::Instance->checkIfAlreadyHaveScore(rich_level, Difficulty::Hard));
}

TEST_F(Resume, HeroesKeepWhatTheyEarnAfterAResumeWhetherPlacedParkedOrSold) {
    start();
    build("sensible_tower_hero").addXp(20, false);
    Toy& sold = build("vexing_tower_hero");
    sold.addXp(30, false);
    // Selling removes the tower, but the experience has to stay with the hero's rune, which is
    // read again after the boot.
    level().sellToy(sold, 0);
    beatWave();
    boot();
    selectSlot();

    EXPECT_GE(central().getHeroRune(RuneType::Vexing)->xp, 30);
    // One of these heroes was never built and the other was sold; both must be free to be placed
    // in the resumed level.
    for (const char* parked : {"airy_tower_hero", "vexing_tower_hero"}) {
        EXPECT_TRUE(level().PlaceToyOnIsland(parked, *freeIsland(IslandType::Permanent).parent)) << parked;
    }
    for (const RuneType type : {RuneType::Sensible, RuneType::Airy, RuneType::Vexing})
        level().getHero(type)->toy->addXp(500, false);
    beatWave();
    // Read from the disk and not from the slot in memory, so that the test covers what was really
    // written. The second beaten wave is the save with current_wave 2, and its four entries are
    // the three heroes and the castle, which earns no experience here.
    const auto file = SaveGameObject::read(slot().summary.getFileName());
    const auto latest = *std::ranges::find(*file.midlevels, 2, &SaveState::current_wave);
    ASSERT_EQ(latest->hero_stats.size(), 4);
    for (const RuneSaver& hero : latest->hero_stats) {
        EXPECT_TRUE(hero.runetype == RuneType::Castle || hero.xp >= 500) << enumName(hero.runetype);
    }
}

TEST_F(Resume, GoingBackForgetsWhatWasBuiltSince) {
    start();
    beatWave();
    build("airy_tower_hero");
    Ref<Toy> city;
    level().makeToy("sensible_city", freeIsland(IslandType::Permanent), false, city, true);
    spawnMonster("Soldier");
    // Makes sure that there is something to forget: a city under construction, besides the hero
    // and the monster added since the save.
    ASSERT_TRUE(level().building_a_city);

    EXPECT_EQ(resumed("LoadSnapshot"), saved[1]);
    EXPECT_TRUE(level().canBuildToy(*central().getToy("sensible_city")));
    EXPECT_EQ(level().targets.max_count, 0);
}

TEST_F(Resume, ADamagedIslandRecordCostsOnlyThatIsland) {
    start();
    const std::string spoilt = build("airy_tower").island->parent->name;
    const std::string doubled = build("vexing_tower").island->parent->name;
    beatWave();
    std::vector<IslandSaver>& islands = slot().getLatestMidLevel()->islands;
    // Three kinds of damage: a tower name that does not exist, a second record for one island, and
    // a record for an island that the level lacks. The doubled record goes in front, so it is met
    // before the genuine one.
    std::ranges::find(islands, spoilt, &IslandSaver::name)->toy_saver->toy_name = "catapult";
    islands.insert(islands.begin(), {IslandSaver{doubled, ToySaver{"vexing_tower"}}, IslandSaver{"atlantis", 5.0f}});

    load("LoadSnapshot");
    EXPECT_FALSE(island(spoilt).isBlocked());
    EXPECT_EQ(island(doubled).my_toy->my_name, "vexing_tower");
    EXPECT_TRUE(level().castle && level().HaveHero(RuneType::Airy));
}

TEST_F(Resume, AWaveIsSavedIntoASlotThatHadNoRingAndItsStartIsNoPlaceToGoBackTo) {
    start();
    beatWave();
    // After one wave the ring holds a single save, so there is nothing before it to go back to.
    EXPECT_FALSE(central().game_saver->LoadGame(SaveWhen::GoBack1));

    slot().DeleteFile();
    beatWave();
    EXPECT_THAT(ring(), UnorderedElementsAre(2, -1, -1));
}

TEST_F(Resume, ARestartBeginsFromTheProgressBetweenLevels) {
    start();
    // The reference is itself taken after a restart, so both texts have come the same way and
    // differ only if the rich wave leaves traces.
    const std::string beginning = resumed("LoadStartLevelSnapshot");
    playRichWave();
    EXPECT_EQ(resumed("LoadStartLevelSnapshot"), beginning);
    EXPECT_EQ(slot().getCurrentWave(), -1);
}

TEST_F(Resume, AnotherSlotInheritsNothing) {
    defineLevel("millpond", {waveOf("Soldier", 1)});
    selectSlot(1);
    startLevel(1);
    // Slot 1 gives the picture of an untouched first level. The rich game in slot 0 then changes
    // objects that Central keeps across levels, such as the unlocked city, and slot 2 must show
    // none of it.
    const std::string fresh = resumed("LoadStartLevelSnapshot");

    selectSlot(0);
    start();
    playRichWave();
    load("LoadSnapshot");
    selectSlot(2);
    startLevel(1);
    EXPECT_EQ(resumed("LoadStartLevelSnapshot"), fresh);
}

}  // namespace

}  // namespace ombrevale
