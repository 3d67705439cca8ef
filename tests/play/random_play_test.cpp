/*
 * Plays the real game with random inputs, one sitting per seed, and reports the first fault, dead
 * end or broken rule of each sitting with the inputs that led there. A sitting wipes the data
 * folder, boots the game and then repeats one cycle: an input, perhaps some help, a note of
 * progress, and the checks. The game may be launched again in the middle, on the same folder, so
 * that it has to read back its own saves. Listeners and the analytics file feed a tally shared by
 * all sittings, from which the test finally tells whether the player really played.
 */
#include <fmt/format.h>

#include <filesystem>
#include <map>

#include "content/events/event_overseer.h"
#include "devtools/level_run.h"
#include "devtools/replay/csv_parser.h"
#include "flow/central.h"
#include "flow/moon.h"
#include "flow/peripheral.h"
#include "flow/score_keeper.h"
#include "flow/util/get.h"
#include "monsters/hit_me.h"
#include "platform/core/log.h"
#include "platform/core/strings.h"
#include "platform/core/time.h"
#include "platform/system/files.h"
#include "saves/multi_level_state_saver.h"
#include "screens/selection/monitor.h"
#include "stats/runes/rune.h"
#include "stats/skills/skill_master.h"
#include "stats/skills/stat_bit.h"
#include "stats/wishes/inventory.h"
#include "support/game_test.h"
#include "support/random_player.h"
#include "support/run_size.h"
#include "towers/building.h"
#include "towers/island_button.h"
#include "towers/toy.h"

namespace ombrevale {
namespace {

namespace fs = std::filesystem;

/// How one sitting goes. Random taps alone would never get far into a level, so some sittings are helped along.
struct Temper {
    // Handed to the random player, and a 200th of it is the chance of a new launch before each
    // input. At 0.3 that is 0.0015, about 6 launches in 4000 inputs; at 0.002 it is 0.00001, or
    // one in some 25 sittings.
    float wanderlust;
    bool gifts;   ///< Dreams, wishes, potions and points keep coming.
    bool shield;  ///< Monsters drop dead, and the castle mends.
};

// The seed's remainder by four picks the row, so four seeds in a row cover them all, and seed 5
// gets the second. Reordering the rows changes what a known seed plays.
constexpr Temper tempers[] = {
    {0.002f, true, true},   // Sees its levels through.
    {0.3f, true, true},     // Keeps going back, restarting and leaving.
    {0.01f, false, false},  // Plays fair, and loses.
    {0.03f, true, false},   // Is rich, and has long fights.
};

constexpr int inputs_per_sitting = 4000;
constexpr int most_failed_sittings = 10;
constexpr float longest_walk = 400;  ///< Game seconds.
constexpr int longest_search = 200;  ///< Inputs.
constexpr int longest_load = 200;    ///< Inputs.
constexpr int longest_wave = 3000;   ///< Inputs, with the shield.

/// A random player in the real game. Each sitting follows from its seed alone, in a data folder wiped for it.
///
/// OMBREVALE_INPUTS sets the length of the run, and OMBREVALE_SEED its first sitting.
class RandomPlay : public GameTest {
protected:
    RandomPlay() { scripted_events = true; }

    /// Answers whether it went well.
    bool sit(int seed);

    // Kept across sittings, as setUp leaves it alone. A key that was never counted reads as 0.
    std::map<std::string, int> tally;

private:
    void setUp(int seed);
    void launch();
    void help(const Temper& temper);
    void trainATower();
    void noteProgress();
    void countMoves();
    std::string deadEnd(const RandomPlayer& player, const Temper& temper) const;
    std::string brokenRule() const;
    bool chance(float probability) { return random_.real(0, 1) < probability; }

    struct Listener : Tracked {};
    // Replaced at every launch; emplace destroys the old listener before it makes the new one.
    std::optional<Listener> listener_;
    RandomStream random_;
    std::tuple<GameState, int, int> stage_;
    int inputs_at_stage_ = 0;
    // Towers are entered too, since both come by the same event, but deadEnd looks up monsters
    // only.
    std::map<std::string, float> arrivals_;  ///< When each monster came, by its name.
};

bool RandomPlay::sit(int seed) {
    const Temper& temper = tempers[seed % std::ssize(tempers)];
    setUp(seed);
    RandomPlayer player(seed, temper.wanderlust);
    for (int input = 0; input < inputs_per_sitting; ++input) {
        // The process may also die at any moment, with no chance to save.
        if (engine->quitting() || chance(temper.wanderlust / 200)) launch();
        player.act();
        ++tally["inputs"];
        // Help comes only while game time runs, so a paused level is left as it is.
        if (central().state == GameState::InGame && Time::scale() > 0) help(temper);
        // Must come before deadEnd, which reads the count that this updates.
        noteProgress();

        // A fault hides the other two checks. Otherwise their texts are joined, and an empty
        // result means that all is well.
        const std::string trouble = Log::faultCount() > 0 ? "A fault" : deadEnd(player, temper) + brokenRule();
        if (trouble.empty()) continue;
        ADD_FAILURE() << fmt::format("{} (seed {}, input {}, level {}) after:\n{}", trouble, seed, input,
                                     central().current_lvl, player.trail());
        screenshot(fmt::format("random_play_{}", seed));
        return false;
    }
    // Has to read the analytics before the next setUp wipes the folder. It runs once per sitting,
    // as a second pass would count every row twice.
    countMoves();
    for (const auto& file : fs::directory_iterator(options.data_folder)) {
        EXPECT_FALSE(containsText(file.path().string(), "unreadable"))
            << "a save of seed " << seed << " was not read back";
    }
    return true;
}

void RandomPlay::setUp(int seed) {
    constexpr std::pair<int, int> screens[] = {{1280, 720}, {1024, 768}, {1560, 720}};
    // The engine stops first, so that no running game uses the folder while it is emptied.
    stopEngine();
    fs::remove_all(options.data_folder);
    fs::create_directories(options.data_folder);
    // The complement gives this stream another seed than the player's, so that the two do not draw
    // the same numbers. The order of draws is part of a sitting: one more draw here changes what
    // every known seed does.
    random_ = RandomStream(~static_cast<std::uint64_t>(seed));
    options.seed = seed;
    options.developer = seed % 11 == 0;
    options.language = static_cast<Language>(random_.integer(0, 3));
    // The upper bound of integer is exclusive, so this index is 0, 1 or 2, and the language above
    // is one of three as well.
    std::tie(options.width, options.height) = screens[random_.integer(0, std::ssize(screens))];
    launch();
    if (chance(0.15f)) return;  // Three new games.
    for (int id = 0; id < std::ssize(central().game_saver->games); ++id) {
        // Runs from 1 to last_level, so a copied game has always got past the start.
        const int reached = random_.integer(1, Central::last_level + 1);
        ASSERT_TRUE(central().game_saver->CopyPremadeSaveGame(id, LevelRun::premadeGameFor(reached)));
    }
}

void RandomPlay::launch() {
    boot();
    ++tally["launches"];
    inputs_at_stage_ = 0;
    // The monsters noted before belong to the game that has just ended, and their times must not
    // count against new ones of the same name.
    arrivals_.clear();
    Listener* listener = &listener_.emplace();
    Central::onStateChange.subscribe(listener, [this](GameState state) { ++tally["state " + enumName(state)]; });
    Moon::onWaveEnd.subscribe(listener, [this](int) { ++tally["waves"]; });
    MultiLevelStateSaver::onSaveCompleteStartWave.subscribe(listener, [this] { ++tally["saves"]; });
    Peripheral::onSellToy.subscribe(listener, [this] { ++tally["towers sold"]; });
    Peripheral::onPlacedToy.subscribe(listener, [this](const std::string& name, RuneType, ToyType type) {
        arrivals_[name] = Time::now();
        // A monster arrives with the type Null, and anything else is a tower.
        ++tally[type == ToyType::Null ? "monsters" : "towers " + enumName(type)];
    });
}

void RandomPlay::help(const Temper& temper) {
    // The tutorial counts on its tower earning one upgrade in the first wave, and on the player buying it.
    if (central().current_lvl == 0 && moon().current_wave <= 1 && !EventOverseer::Instance->ingame_finished) return;
    if (temper.gifts && chance(0.03f)) {
        constexpr WishType wishes[] = {WishType::Sensible, WishType::MoreXP, WishType::MoreDamage, WishType::MoreDreams,
                                       WishType::MoreHealth};
        const WishType wish = wishes[random_.integer(0, std::ssize(wishes))];
        level().my_inventory->AddWish(wish, wish == WishType::Sensible ? 5 : 0.5f, 1);
        level().addDreams(40, {}, false);
        ScoreKeeper::Instance->SetTotalScore(ScoreKeeper::Instance->getTotalScore() + 5);
        // Drawn anew with each gift, so towers go through stretches with and without the need for
        // experience.
        level().no_xp_req = chance(0.5f);
    }
    if (temper.gifts && chance(0.2f)) trainATower();
    // A castle below 1 health is not mended, so that a level already lost can end as lost.
    if (!temper.shield || level().health < 1) return;
    // Asks for the full maximum, not for the part that is missing; brokenRule watches that health
    // does not end up above it.
    if (level().health < level().max_health) level().AdjustHealth(level().max_health);
    for (const Ref<HitMe>& monster : monsters()) {
        if (monster->isAlive() && chance(0.1f)) monster->Die(true);
    }
}

/// Experience, and one of the skills that it opens; for a hero, that may be a special one.
void RandomPlay::trainATower() {
    const auto& islands = Monitor::Instance->islands;
    // The draw is over all islands, with or without a tower, so many calls end at the next line.
    const Ref<Toy> tower = std::next(islands.begin(), random_.integer(0, std::ssize(islands)))->second->my_toy;
    // Without skills there would be nothing to draw from below, and a tower still being built is
    // left alone.
    if (!tower || tower->rune->stats.empty() || tower->building->construction_in_progress) return;
    Rune& rune = *tower->rune;
    // Comes before CanUpgrade, so that the new experience counts towards the skill.
    rune.addXpByPercent(1);
    const EffectType skill = rune.stats[random_.integer(0, std::ssize(rune.stats))]->effect_type;
    SkillMaster& roster = *level().my_skillmaster;
    if (!Get::isSpecial(skill)) {
        if (rune.CanUpgrade(skill) == StateType::Yes) rune.Upgrade(skill, true);
    } else if (!roster.CheckSkill(skill)) {
        // A full inventory gives up its front skill first, to make room for the new one.
        if (roster.inventoryFull()) roster.setInventory(roster.in_inventory.front(), false);
        rune.GiveSpecialSkill(skill);
    }
}

void RandomPlay::noteProgress() {
    const std::tuple stage{central().state, central().current_lvl, moon().current_wave};
    // The exchange stores the new stage and returns the old one. If both are level 3, wave 2, in
    // the same state, a count of 41 becomes 42; once wave 3 begins, it drops to 0.
    inputs_at_stage_ = std::exchange(stage_, stage) == stage ? inputs_at_stage_ + 1 : 0;
}

void RandomPlay::countMoves() {
    for (const CsvParser2::Row& row :
         CsvParser2::Parse(Files::read(options.data_folder + "/analytics.csv").value_or(""))) {
        // The second column is read below, so shorter rows are skipped.
        if (row.size() < 2) continue;
        if (row[0] == "SpecialSkillUsed" || row[0] == "UsedInventory") ++tally["used " + row[1]];
        if (row[0] == "SkillUpgrade") ++tally["upgraded " + row[1]];
    }
}

std::string RandomPlay::deadEnd(const RandomPlayer& player, const Temper& temper) const {
    if (player.fruitlessTries() > longest_search) return "Nothing can be tapped";
    const GameState state = central().state;
    if (state == GameState::Loading && inputs_at_stage_ > longest_load) return "The load does not end";
    // The balancing panel can play one wave over and over.
    const bool must_move_on = state != GameState::InGame || (temper.shield && !options.developer);
    // Outside a level this limit holds for every temper. Within one it needs the shield, since a
    // fair fight may take long.
    if (must_move_on && inputs_at_stage_ > longest_wave) {
        return fmt::format("Stuck in {}, wave {}", enumName(state), moon().current_wave);
    }
    for (const Ref<HitMe>& monster : state == GameState::InGame ? monsters() : std::vector<Ref<HitMe>>{}) {
        // A monster whose arrival was not noted has no time to measure from, and is passed over.
        const auto arrival = arrivals_.find(monster->object().name);
        if (arrival != arrivals_.end() && Time::now() - arrival->second > longest_walk)
            return arrival->first + " neither dies nor arrives";
    }
    return "";
}

std::string RandomPlay::brokenRule() const {
    if (ScoreKeeper::Instance->getTotalScore() < 0) return "Points were overspent";
    if (central().state != GameState::InGame) return "";
    // Written as a negated comparison so that NaN fails too, since NaN >= 0 is false. Infinity
    // passes that test and is caught by isfinite.
    if (!(level().dreams >= 0) || !std::isfinite(level().dreams)) return "Dreams were overspent";
    if (!(level().my_inventory->GetWishScore() >= 0)) return "Wishes were overspent";
    if (!(level().health <= level().max_health)) return "The castle is healthier than whole";
    for (const auto& [name, island] : Monitor::Instance->islands) {
        const Toy* tower = island->my_toy;
        // Island and tower must point at each other, and the tower must be switched on.
        if (tower && (tower->island != island || !tower->object().activeInHierarchy()))
            return name + " holds a tower that is elsewhere";
    }
    for (const Ref<HitMe>& monster : monsters()) {
        if (!monster->object().activeInHierarchy())
            return monster->object().name + " is on the field, but switched off";
        // Counts from the world's origin, and a position of NaN is caught as well.
        if (!(monster->position2D().length() < 100)) return monster->object().name + " has left the world";
    }
    return "";
}

TEST_F(RandomPlay, MeetsNoFaultAndNoDeadEnd) {
    const int inputs = numberFromEnvironment("OMBREVALE_INPUTS", std::ssize(tempers) * inputs_per_sitting);
    int failed_sittings = 0;
    // The count is looked at only between sittings, so a run may overshoot: asked for 5000 inputs,
    // it plays two full sittings, 8000. Inputs of failed sittings count too.
    for (int seed = firstSeed(); tally["inputs"] < inputs && failed_sittings < most_failed_sittings; ++seed) {
        if (!sit(seed)) ++failed_sittings;
        fmt::print("Seed {}: {} inputs so far\n", seed, tally["inputs"]);
        // Flushed at once, so that if the process dies in the next sitting, the last seed printed
        // still tells which one came before it.
        std::fflush(stdout);
    }
    for (const auto& [what, count] : tally) fmt::print("{:>9} {}\n", count, what);

    // A run shorter than one sitting of each temper may miss some deeds by chance, so it is not
    // held to them.
    if (inputs < std::ssize(tempers) * inputs_per_sitting) return;
    for (const char* deed : {"towers Normal", "waves", "saves", "state Won", "state Lost"}) {
        EXPECT_GT(tally[deed], 0) << "the player has stopped playing: no " << deed;
    }
}

}  // namespace
}  // namespace ombrevale
