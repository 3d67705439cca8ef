/*
 * Sets scripted players going in a level and gathers what they report. `run` opens the premade
 * game and enters the level, then hands over to `playOn`, which calls `start` and lets the level
 * run play. The players belong to the one `FakeRunner`: `start` replaces its list, the runner
 * gives the entries their turns, and `playOn` reads their logs from the same list afterwards. The
 * level has to be loaded before `start`, because the scripts are checked against its islands.
 */
#include "devtools/autoplay/autoplay.h"

#include <fmt/format.h>

#include <filesystem>

#include "content/levels/level.h"
#include "devtools/autoplay/fake_player.h"
#include "devtools/autoplay/fake_runner.h"
#include "flow/central.h"
#include "platform/core/strings.h"
#include "platform/data/fields.h"
#include "platform/data/resources.h"
#include "platform/scene/scene.h"
#include "platform/system/files.h"

namespace ombrevale {
namespace {

// "none" gives an empty object, so the player has no orders to carry out; an unreadable file
// throws instead.
Json readScript(const std::string& file) {
    if (file == "none") return Json::object();
    const std::optional<std::string> text = Files::read(file);
    if (!text) throw DataError(fmt::format("The script {} could not be read.", file));
    return Json::parse(*text, file);
}

/// A step that names nothing would be waited on for ever.
void requireKnownNames(const FakePlayer& player, const Json& script) {
    // The player's towers were read from this same array, so the index finds the JSON entry that
    // an error should point at. Without towers the loop never asks for "towers", which a script
    // may omit.
    for (std::size_t i = 0; i < player.towers.size(); ++i) {
        const BuildTower& order = player.towers[i];
        const Json& written = script.at("towers").items()[i];
        // Islands are looked up through the `Monitor`; before it exists, each named island would
        // count as unknown.
        if (!order.findIsland()) written.fail(fmt::format("this level has no island \"{}\"", order.island));
        if (!Central::Instance->getToy(order.toy_id.rune_type, order.toy_id.toy_type))
            written.fail("there is no such kind of tower");
    }
}

Ref<FakePlayer> makePlayer(const Json& script, const std::string& file) {
    const Ref<FakePlayer> player = Scene::create("fake_player", &FakeRunner::Instance->object())->add<FakePlayer>();
    // So that the snapshots of a batch do not replace each other.
    player->snapshot_filename = std::filesystem::path(file).stem();
    // Read after the file's stem was set, so a script that gives its own `snapshot_filename` wins.
    readJson(script, *player);
    requireKnownNames(*player, script);
    return player;
}

/// A player that loses never takes its snapshot, and must not hold up the rest of the batch.
void passOverALoser() {
    if (Central::Instance->state != GameState::Lost) return;
    Log::warning(FakeRunner::currentPlayer()->snapshot_filename + " lost the level before its snapshot.");
    FakeRunner::currentPlayer()->setDone(true);
    // The runner passes over a finished player only while a level is in play, so the level has to
    // be loaded again first.
    Central::Instance->changeState(GameState::Loading, "LoadStartLevelSnapshot");
}

}  // namespace

// A level named "Marsh" at Normal gives "Autoplay/Marsh_normal".
std::string Autoplay::ownScript(int level, Difficulty difficulty) {
    return fmt::format("Autoplay/{}_{}", Central::Instance->getLevel(level)->name, toLower(enumName(difficulty)));
}

RunReport Autoplay::run(Engine& engine) const {
    LevelRun::requireLevel(level, difficulty);
    LevelRun run(engine);
    run.openPremadeGame(level);
    run.enter(level, difficulty);
    return playOn(run);
}

void Autoplay::start() const {
    FakeRunner& runner = *FakeRunner::Instance;
    // The exchange empties the runner's list before the old players are destroyed, so it keeps no
    // reference to them.
    for (const FakePlayerWrapper& earlier : std::exchange(runner.fake_players, {}))
        earlier.fake_player->object().destroy();
    const std::string own = ownScript(level, difficulty);
    if (scripts.empty()) runner.fake_players.push_back({true, makePlayer(Resources::json(own), own)});
    for (const std::string& file : scripts) runner.fake_players.push_back({true, makePlayer(readScript(file), file)});

    // One script gives false and plays to the end; two or more give true, and each stops at its
    // snapshot.
    for (const FakePlayerWrapper& entry : runner.fake_players) entry.fake_player->take_snapshots = scripts.size() > 1;
    runner.RunMe();
}

RunReport Autoplay::playOn(LevelRun& run) const {
    start();
    FakeRunner& runner = *FakeRunner::Instance;
    const auto batch_is_over = [&runner] {
        passOverALoser();
        return !runner.amRunning();
    };
    // `start` has already marked the runner as running, so the batch cannot look finished on the
    // first check.
    RunReport report = scripts.size() > 1 ? run.play(batch_is_over) : run.play();
    for (const FakePlayerWrapper& entry : runner.fake_players) report.comparison += entry.fake_player->log;
    runner.Stop();
    return report;
}

}  // namespace ombrevale
