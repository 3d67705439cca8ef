/*
 * Drives the running game through its global instances, waiting for a condition after a request
 * and throwing when the wait runs out. Setup goes from boot through the choice of a slot and a
 * load to the moment the next wave can be started; towers, monsters and waves are then made
 * through the current level. A listener on state changes clears scripted events unless the test
 * asks for them. The accessors dereference the global instances without a check, so they must not
 * be used before the game has created those objects.
 */
#include "support/game_test.h"

#include <fmt/core.h>

#include "content/events/game_event.h"
#include "content/events/reward_overseer.h"
#include "flow/central.h"
#include "flow/moon.h"
#include "flow/peripheral.h"
#include "monsters/hit_me.h"
#include "monsters/movement/ai.h"
#include "monsters/pathfinding/waypoint_multi_pathfinder.h"
#include "monsters/pathfinding/waypoint_node.h"
#include "saves/multi_level_state_saver.h"
#include "screens/level_list.h"
#include "screens/selection/monitor.h"
#include "towers/building.h"
#include "towers/island_button.h"
#include "towers/toy.h"

namespace ombrevale {
namespace {

constexpr float spawned_dreams = 10;
constexpr float spawned_xp = 20;
// Put on the dogtag of monsters that spawnMonster makes, so that they are not taken for part of a
// real wave.
constexpr int no_wave = -1;

// The two event lists are emptied only while a level is in play, whereas the map hints are aborted
// in whatever state the game has entered.
void dropScriptedEvents() {
    if (const Ref<EventOverseer> overseer = EventOverseer::Instance;
        overseer && Central::Instance->state == GameState::InGame) {
        overseer->events.clear();
        overseer->concurrent_events.clear();
    }
    // The exchange leaves the overseer with an empty list before the first hint is aborted, so an
    // Abort that changes that list cannot disturb this loop.
    for (const Ref<GameEvent>& map_hint : std::exchange(RewardOverseer::RewardInstance->events, {})) map_hint->Abort();
}

}  // namespace

GameTest::GameTest() {
    // The flag is read at each state change and not at construction, so a test may set
    // scripted_events in its own body and have it apply from the next change on.
    Central::onStateChange.subscribe(&listener_, [this](GameState /*state*/) {
        if (!scripted_events) dropScriptedEvents();
    });
}

// Throwing ends the test at the step that got stuck and names it, where a mere false could be
// overlooked by the caller.
void GameTest::require(const std::function<bool()>& condition, const std::string& what, float max_seconds) {
    if (!waitUntil(condition, max_seconds)) throw std::runtime_error("waited in vain for " + what);
}

void GameTest::waitForState(GameState state, float max_seconds) {
    require([state] { return central().state == state; }, "the state " + enumName(state), max_seconds);
}

void GameTest::waitForWaveButton() {
    waitForState(GameState::InGame);
    // This condition dereferences the level, which is why the InGame state is awaited first.
    require([] { return level().level_state == LState::WaitingToStartNextWave; }, "the wave button");
}

void GameTest::selectSlot(int slot) {
    if (!Central::Instance) boot();
    central().game_saver->SelectSaveGame(slot);
    // Only a slot that resumes a level goes on to Loading. From any other state, such as the level
    // list, no wave button would come and the wait would end in an exception.
    if (central().state == GameState::Loading) waitForWaveButton();
}

void GameTest::startLevel(int index, Difficulty difficulty) {
    if (!Central::Instance || !central().game_saver->getCurrentGame()) selectSlot();
    // Choosing a slot may have resumed a level, and an earlier call leaves one running, so the
    // game is brought back to the list before a level is picked.
    if (central().state != GameState::LevelList) central().changeState(GameState::LevelList, "ToMap");
    LevelList& list = *central().level_list;
    // The limit can rise here but not fall: with an actual maximum of 3, index 5 passes 5 and
    // index 1 passes 3.
    list.setMaxLvl(std::max(index, list.getActualMaxLvl()));
    central().setCurrentLevel(index);
    list.SetDifficulty(difficulty);
    load("NewLevel");
}

void GameTest::load(const std::string& request) {
    central().changeState(GameState::Loading, request);
    waitForWaveButton();
}

// Writes two assets, a scene that hands the level template a map of this name and the map itself.
// The name and the waves go into the JSON as they are, so they must not need escaping, and each
// wave must be a complete JSON object.
void GameTest::defineLevel(const std::string& name, const std::vector<std::string>& waves, int dreams, int health) {
    std::string list;
    // The comma goes before each wave but the first, so two waves become "A,B" and no waves leave
    // an empty array.
    for (const std::string& wave : waves) list += (list.empty() ? "" : ",") + wave;
    writeAsset("scenes/" + name + "_scene.json",
               R"({"template": "Levels/level", "parameters": {"map": ")" + name + R"("}})");
    writeAsset("levels/" + name + ".json",
               fmt::format(R"({{"init_stats": {{"dreams": {}, "health": {}, "env": "Forest"}},
                               "wave_types": [{{"type": "null", "waves": [{}]}}]}})",
                           dreams, health, list));
}

// Doubled braces come out as single ones, and the plain pairs take the arguments in order:
// interval, monster, count. A call with count 3 and no interval writes "interval": 1 and "c": 3.
std::string GameTest::waveOf(const std::string& monster, int count, float interval) {
    return fmt::format(R"({{"points": 100, "wavelets": [
                           {{"interval": {}, "lull": 1, "end_wait": -1, "enemies": [{{"name": "{}", "c": {}}}]}}]}})",
                       interval, monster, count);
}

Toy& GameTest::buildToy(const std::string& kind, const std::string& island_name) {
    Ref<Toy> toy;
    if (!level().makeToy(kind, island(island_name), false, toy, true)) throw std::runtime_error("cannot build " + kind);
    // Construction gets 120 seconds, four times the usual limit.
    require([toy] { return !toy->building->construction_in_progress; }, kind + " to be built", 120);
    return *toy;
}

Toy& GameTest::buildToy(const std::string& kind, Vec2 near) {
    // This is a copy, as the erase below must not take islands away from the monitor itself.
    auto free = Monitor::Instance->islands;
    std::erase_if(free, [](const auto& entry) { return entry.second->isBlocked() || entry.second->invisible; });
    if (free.empty()) throw std::runtime_error("no island is free");
    const auto away = [near](const auto& entry) { return distance(entry.second->position2D(), near); };
    // The key of the nearest entry is the island's name, which leads to the other overload. At
    // equal distances the first entry wins.
    return buildToy(kind, std::ranges::min(free, {}, away).first);
}

Ref<HitMe> GameTest::spawnMonster(const std::string& kind, int path) {
    return spawnMonster(kind, pointOnPath(0, path), path);
}

Ref<HitMe> GameTest::spawnMonster(const std::string& kind, Vec2 position, int path) {
    const Ref<HitMe> monster = level().makeMonster(kind, path, Vec3{position, 0}, spawned_dreams, spawned_xp);
    if (!monster) throw std::runtime_error("cannot make a " + kind);
    monster->my_ai->my_dogtag->wave = no_wave;
    return monster;
}

// The wave number is noted before the start, because the end is recognised by its growth together
// with an empty field. An empty field alone would already count as beaten before the first monster
// appears.
void GameTest::beatWave() {
    const int wave = moon().current_wave;
    level().StartWave();
    const auto beaten = [wave] {
        // The condition acts as well as tests: every evaluation kills what is alive at that
        // moment, so monsters that appear later fall at a later evaluation. The loop runs over a
        // separate list, which a death cannot change under it.
        for (const Ref<HitMe>& monster : monsters()) {
            if (monster->isAlive()) monster->Die(true);
        }
        return moon().current_wave > wave && level().monstersOnField() == 0;
    };
    require(beaten, "the end of wave " + std::to_string(wave), 600);
    step();
}

Central& GameTest::central() {
    return *Central::Instance;
}

Peripheral& GameTest::level() {
    return *Peripheral::Instance;
}

Moon& GameTest::moon() {
    return *Moon::Instance;
}

SaveGame& GameTest::slot() {
    return central().game_saver->games.at(central().game_saver->current_savegame_id);
}

Island_Button& GameTest::island(const std::string& name) {
    const Ref<Island_Button> found = Monitor::Instance->findIsland(name);
    if (!found) throw std::runtime_error("there is no island " + name);
    return *found;
}

std::vector<Ref<HitMe>> GameTest::monsters() {
    std::vector<Ref<HitMe>> found;
    for (const Object* child : level().monsters_transform->childList()) {
        if (const Ref<HitMe> monster = child->get<HitMe>()) found.push_back(monster);
    }
    return found;
}

// The share counts waypoints, not distance. With 11 waypoints, 0 gives index 0, 0.5 gives index 5
// and 1 gives index 10; an index past the end makes at() throw.
Vec2 GameTest::pointOnPath(float share, int path) {
    const auto& waypoints = WaypointMultiPathfinder::Instance->paths.at(path).Map;
    return waypoints.at(roundToInt(share * static_cast<float>(waypoints.size() - 1)))->position2D();
}

}  // namespace ombrevale
