/*
 * Runs the cases of a fuzz test and gives the trials their common steps. fuzz() goes through
 * consecutive seeds, damages the input by each and passes it to attempt(), which clears away the
 * previous game before the trial. Trials then use enter(), awaitLoad() and playOn() to drive the
 * game.
 */
#include "fuzz/fuzz_test.h"

#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>

#include "app/folders.h"
#include "devtools/level_run.h"
#include "flow/central.h"
#include "flow/peripheral.h"
#include "platform/data/json.h"
#include "platform/system/files.h"
#include "support/random_player.h"
#include "support/run_size.h"

namespace ombrevale {
namespace {

constexpr unsigned seconds_of_a_hang = 120;
constexpr int inputs_to_play = 80;

void replaceEvery(Json& tree, const std::string& key, const Json& value) {
    if (tree.isArray()) {
        for (Json& item : tree.items()) replaceEvery(item, key, value);
    } else if (tree.isObject()) {
        for (Json::Member& member : tree.members()) {
            // A replaced value is not searched further, so a replacement that contains the key
            // itself causes no endless descent. The cast gives both branches the type void.
            member.key == key ? void(member.value = value) : replaceEvery(member.value, key, value);
        }
    }
}

}  // namespace

void FuzzTest::fuzz(int usual_cases, const Damage& damage, const Trial& trial) {
    const int end = firstSeed() + numberFromEnvironment("OMBREVALE_CASES", usual_cases);
    for (int seed = firstSeed(); seed < end; ++seed) {
        Mutator mutator(seed);
        const std::string input = damage(mutator);
        fmt::print("Seed {}\n{}", seed, mutator.changes());
        // Without the flush, a crash in the trial could lose the buffered lines that identify its
        // input.
        std::fflush(stdout);
        // The same seed drives the damage and the random player, so one number repeats the whole
        // case.
        options.seed = seed;
        attempt(input, trial);
    }
}

void FuzzTest::fuzz(int usual_cases, const std::string& sound_json, const Trial& trial) {
    fuzz(
        usual_cases, [&](Mutator& mutator) { return mutator.damageJson(sound_json); }, trial);
}

void FuzzTest::attempt(const std::string& input, const Trial& trial) {
    stopEngine();
    std::filesystem::remove_all(options.data_folder);
    std::filesystem::create_directories(options.data_folder);
    // If the trial hangs, SIGALRM arrives after 120 seconds and by default ends the process. The
    // alarm(0) below cancels it once the trial is over.
    alarm(seconds_of_a_hang);
    EXPECT_NO_THROW(trial(input));
    alarm(0);
}

std::string FuzzTest::soundAsset(const std::string& file) {
    return Files::read(defaultOptions().assets_folder + '/' + file).value();
}

std::string FuzzTest::withEvery(const std::string& json, const std::string& key, const std::string& value) {
    Json tree = Json::parse(json, "the sound input");
    const std::string before = tree.dump();
    replaceEvery(tree, key, Json::parse(value, key));
    // This also fails if the key exists but already had that value throughout, since the input
    // would then be undamaged.
    EXPECT_NE(tree.dump(), before) << "there is no " << key;
    return tree.dump(1);
}

bool FuzzTest::enter(int level) {
    boot();
    LevelRun(*engine).openPremadeGame(level);
    central().setCurrentLevel(level);
    central().changeState(GameState::Loading, "NewLevel");
    return awaitLoad();
}

bool FuzzTest::awaitLoad() {
    EXPECT_TRUE(waitUntil([] { return central().state != GameState::Loading; }, 5)) << "the load does not end";
    return central().state == GameState::InGame;
}

void FuzzTest::playOn() {
    runFor(1);
    if (central().state == GameState::InGame) level().StartWave();
    RandomPlayer player(options.seed, 0.1f);
    for (int input = 0; input < inputs_to_play; ++input) player.act();
    // The state is asked again because the random player's inputs may have ended the level.
    if (central().state == GameState::InGame) central().SaveCurrentGame();
}

}  // namespace ombrevale
