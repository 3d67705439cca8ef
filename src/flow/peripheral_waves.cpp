/*
 * Drives a level from frame to frame: it counts down to the waves, starts them, makes their
 * monsters, and decides when the level is won or lost. update moves level_state from WaveButton to
 * WaitingToStartNextWave, StartWave moves it on to WaveStarted, and an ended wave leads back to
 * waiting until the last one is over. StartWave only raises make_wave, and update then announces
 * the wave through onWaveStart. Victory and defeat both switch level_active off, which stops
 * update. Monsters come from the pool and are tied to a path, the target list and the enemy list.
 */
#include "content/events/event_overseer.h"
#include "devtools/balancing/level_balancer.h"
#include "flow/central.h"
#include "flow/moon.h"
#include "flow/noisemaker.h"
#include "flow/peripheral.h"
#include "flow/score_keeper.h"
#include "flow/util/get.h"
#include "flow/zoo.h"
#include "monsters/hit_me.h"
#include "monsters/movement/ai.h"
#include "monsters/pathfinding/waypoint_multi_pathfinder.h"
#include "monsters/pathfinding/waypoint_node.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/data/terms.h"
#include "screens/eagle_eyes.h"
#include "screens/floating/floaty.h"
#include "services/tracker.h"

namespace ombrevale {
namespace {

constexpr float victory_pause = 3.5f;
constexpr float seconds_per_bonus_dream = 5;
constexpr float largest_early_bonus = 10;
constexpr Vec3 bonus_floaty_position{38, 18, 0};

const WaypointSubPath* findPath(int path) {
    const Ref<WaypointMultiPathfinder> pathfinder = WaypointMultiPathfinder::Instance;
    const WaypointSubPath* found = pathfinder ? pathfinder->path(path) : nullptr;
    // makeMonster reads start and finish without further checks, so a path missing either end is
    // refused here.
    if (found && found->start && found->finish) return found;
    Log::error("Cannot make a monster on path " + std::to_string(path) + ", which this map does not have\n");
    return nullptr;
}

/// The first level is not over before its tutorial is.
bool tutorialIsOver() {
    return !EventOverseer::Instance || Central::Instance->current_lvl > 0 || EventOverseer::Instance->ingame_finished;
}

}  // namespace

void Peripheral::update() {
    if (Time::scale() == 0 || !level_active || Central::Instance->state != GameState::InGame) return;
    TIME += Time::delta();
    if (isPaused()) return;

    if (level_state == LState::WaveEnded) followEndedWave();
    if (level_state == LState::WaveButton && secondsToNextWave() < 0) offerNextWave();
    if (level_state == LState::WaitingToStartNextWave) countDown();
    // The flag is cleared as it is read, so each start is announced once.
    if (std::exchange(make_wave, false)) onWaveStart(Moon::Instance->GetCurrentWave());
    if (!Get::castleStands(health)) loseLevel();
}

void Peripheral::followEndedWave() {
    const bool field_clear = monstersOnField() == 0;
    if (Moon::Instance->GetCurrentWave() >= Moon::Instance->GetWaveCount()) {
        if (field_clear && tutorialIsOver()) finishing_ = startRoutine(FinishLevel());
    } else if (Wave_interval > 0) {
        // An interval of 20 at TIME 33.7 gives 53, and 53 - 33 shows a full 20 seconds. Such a
        // wave does not wait for the field to be clear.
        next_wave_time = std::floor(Wave_interval + TIME);
        EagleEyes::Instance->WaveButton(true);
        level_state = LState::WaitingToStartNextWave;
    } else if (field_clear) {
        offerNextWave();
    }
}

void Peripheral::offerNextWave() {
    EagleEyes::Instance->WaveButton(true);
    EagleEyes::Instance->SetActiveFFButtons(false);
    level_state = LState::WaitingToStartNextWave;
}

void Peripheral::countDown() {
    // At zero the countdown still holds, and the wave starts a second later, when the difference
    // is -1. Without an interval, or with the balancer on, it waits for StartWave to be called
    // from elsewhere.
    if (Wave_interval > 0 && secondsToNextWave() < 0 && !LevelBalancer::isOn()) {
        StartWave();
    } else {
        EagleEyes::Instance->UpdateWaveTimer(Wave_interval > 0 ? secondsToNextWave() : 0);
    }
}

float Peripheral::secondsToNextWave() const {
    return next_wave_time - std::floor(TIME);
}

void Peripheral::StartWave() {
    EagleEyes::Instance->SetActiveFFButtons(true);
    // A wave started by countDown has run past zero, so it earns no bonus.
    if (Wave_interval > 0 && secondsToNextWave() > 0) payForEarlyStart();
    make_wave = true;
    level_state = LState::WaveStarted;
    EagleEyes::Instance->WaveButton(false);
}

void Peripheral::payForEarlyStart() {
    // Starting 40 seconds early pays 8 dreams. 80 seconds would pay 16 and is held to 10.
    const float bonus = roundEven(std::min(largest_early_bonus, secondsToNextWave() / seconds_per_bonus_dream));
    if (const Ref<Floaty> floaty = Zoo::Instance->take<Floaty>(Get::dreams_floaty, true)) {
        floaty->Init(bonus_floaty_position, Terms::number(bonus), true);
    }
    if (LevelBalancer::isOn()) return;
    addDreams(bonus, Vec3::all(1), true);
    Tracker::Log(PlayerEvent::StartWaveEarly, true,
                 {{"attribute_1", std::to_string(Moon::Instance->current_wave)}, {"attribute_2", toText(bonus)}},
                 {{"metric_1", Wave_interval}, {"metric_2", next_wave_time - TIME}});
}

Routine Peripheral::FinishLevel() {
    // update stops here, so the pause can bring neither a defeat nor a second finish.
    level_active = false;
    co_await WaitForRealSeconds{victory_pause};  // Real time: fast-forward must not cut it short.

    // The handle is dropped before the state changes, so a cancelFinish from then on finds nothing
    // to stop and cannot cut this routine off halfway.
    finishing_ = {};
    Noisemaker::playIfPresent("wave_win");
    EagleEyes::Instance->SetActiveFFButtons(false);
    ScoreKeeper::Instance->CalcScore(dreams, health);
    Central::Instance->changeState(GameState::Won);
    level_state = LState::Won;
}

void Peripheral::cancelFinish() {
    if (!isTaskRunning(finishing_)) return;
    stopTask(finishing_);
    // level_state is still WaveEnded, so the next update judges the field again and may start a
    // new finish.
    level_active = true;
}

void Peripheral::loseLevel() {
    Noisemaker::playIfPresent("lost_game");
    Central::Instance->changeState(GameState::Lost);
    level_active = false;
    level_state = LState::Lost;
    ChangeTime(TimeScale::Pause);
}

int Peripheral::getPath() {
    const Ref<WaypointMultiPathfinder> pathfinder = WaypointMultiPathfinder::Instance;
    return Random::integer(0, pathfinder ? static_cast<int>(pathfinder->paths.size()) : 0);
}

Ref<HitMe> Peripheral::makeMonster(const std::string& name, int path, float point_factor, float xp_factor) {
    if (path == InitEnemyCount::random_path) path = getPath();
    const WaypointSubPath* route = findPath(path);
    return route ? makeMonster(name, path, route->start->position(), point_factor, xp_factor) : nullptr;
}

Ref<HitMe> Peripheral::makeMonster(const std::string& name, int path, Vec3 position, float point_factor,
                                   float xp_factor) {
    const EnemyType type = enumFromName<EnemyType>(name).value_or(EnemyType::Null);
    if (type == EnemyType::Null) {
        Log::error("Cannot make monster of type Null from " + name + "\n");
        return nullptr;
    }
    const WaypointSubPath* route = findPath(path);
    const auto kind = Central::Instance->getEnemy(type);
    // Nothing is taken from the pool unless both the path and the kind exist.
    const Ref<HitMe> monster = route && kind ? Zoo::Instance->take<HitMe>("Monsters/" + kind->name, false) : nullptr;
    if (!monster) return nullptr;

    Object& body = monster->object();
    body.tag = "Enemy";
    if (const Ref<Object> hit_box = body.child(0)) hit_box->tag = body.tag;
    body.name = name + std::to_string(monster_count++);
    body.setParent(monsters_transform);
    body.setPosition(position);
    body.setLocalScale(Vec3::all(1));
    body.setActive(true);

    monster->initStats(*kind);
    monster->stats.point_factor = point_factor;
    // A negative xp_factor keeps the XP that initStats gave.
    if (xp_factor >= 0) monster->stats.SetXp(xp_factor);
    targets.addByID(monster);

    AI& steering = *monster->my_ai;
    steering.my_dogtag->my_name = name + " " + Moon::Instance->getEnemyID();
    steering.my_dogtag->wave = Moon::Instance->current_wave;
    steering.path = path;
    steering.player = &route->finish->object();
    steering.seewhen = steering.keepwalking = steering.notsure = diagonal;
    // Init comes last, when the path, the target and the sight distances are set.
    steering.Init();

    enemy_list.addMonster(body.id(), steering.my_dogtag);
    onPlacedToy(body.name, RuneType::Null, ToyType::Null);
    return monster;
}

}  // namespace ombrevale
