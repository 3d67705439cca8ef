/*
 * Carries progress between the running game and the selected slot, both ways. `SaveGame` asks
 * `isWorthSaving`, fills the persistent state or the oldest wave state by the kind of save, writes
 * the file and raises `onSaveCompleteStartWave`. `LoadGame` turns away what cannot be loaded
 * before it touches the scene, then stops the automatic player and the reward overseer, brings the
 * state back and starts the overseer again. Both work on the slot that `getCurrentGame` answers
 * and go through singletons such as `Central`, which must exist by then.
 */
#include "saves/multi_level_state_saver.h"

#include "content/events/reward_overseer.h"
#include "devtools/autoplay/fake_player.h"
#include "devtools/autoplay/fake_runner.h"
#include "devtools/balancing/level_balancer.h"
#include "flow/central.h"
#include "flow/moon.h"
#include "flow/peripheral.h"
#include "flow/util/get.h"
#include "platform/drawing/camera.h"
#include "saves/save_state.h"
#include "screens/eagle_eyes.h"
#include "screens/selection/monitor.h"
#include "services/tracker.h"
#include "stats/skills/skill_master.h"

namespace ombrevale {
namespace {

bool resumesAWave(SaveWhen type) {
    return type == SaveWhen::MidLevel || type == SaveWhen::GoBack1 || type == SaveWhen::GoBack2;
}

/// What every kind of save holds.
void saveProgress(SaveState& state) {
    // Each call here has its counterpart in `resumeWave`, `loadBetweenLevels` and `beginLevel`;
    // something added here has to be loaded in all three.
    state.SaveScore();
    state.SaveHeroStats();
    state.SaveSkillInventory();
    state.SaveWishes();
    state.SaveRewards();
}

void saveWonLevel(SaveGame& game) {
    saveProgress(*game.persistent);
    game.persistent->SaveToyStats();
    // The next level is stored, so winning level 0 stores 1. `hasWonALevel` relies on this when it
    // looks for a level above 0.
    game.persistent->current_level = Central::Instance->current_lvl + 1;
    // Drops the waves of the won level, so that none of them can be resumed.
    game.InitMidLevel();
}

void saveLevelInPlay(SaveState& state) {
    // Set on each save, because `ResetMidLevelState` puts in new states without setting their
    // type.
    state.type = SaveStateType::MidLevel;
    state.SaveBasicMidLevelState();
    saveProgress(state);
    state.SaveIslands();
    state.SaveEvents();
    state.SaveToyStats();
    state.SaveFakePlayer();
    state.SaveMines();
}

void resumeWave(SaveGame& game, SaveState& state, SaveWhen type) {
    Peripheral& level = *Peripheral::Instance;
    Tracker::Log(PlayerEvent::LoadGame, false,
                 {{"attribute_1", enumName(type)}, {"attribute_2", enumName(level.difficulty)}},
                 {{"metric_1", static_cast<float>(state.current_level)}});
    state.LoadRewards();
    state.LoadSkillsInventory(false);
    // Before the map is rebuilt, or a hero who was sold would be parked again with a blank rune.
    state.LoadHeroStats();
    state.LoadToyStats();
    level.LoadBasicMidLevelState(state);
    state.LoadWishes();
    state.LoadScore(false);
    state.LoadEvents();
    state.LoadFakePlayer();

    Central::Instance->updateCost(level.getToys());
    EagleEyes::Instance->UpdateToyButtons("", ToyType::Null, false);
    level.my_skillmaster->updatePanel();
    state.LoadMines();
    Central::Instance->changeState(GameState::InGame);
    level.Pause(false);

    // The waves after the resumed one are to be fought again.
    if (type == SaveWhen::GoBack2) game.ResetMidLevelState(SaveWhen::GoBack1);
    // The line above has to run first, as both resets count back from the latest wave. With waves
    // 5, 6 and 7 stored and a return to 5, it clears 6 and this one clears 7. The other way round,
    // clearing 7 would make 6 the latest, and the next reset would clear 5, the wave being
    // resumed.
    if (type != SaveWhen::MidLevel) game.ResetMidLevelState(SaveWhen::MidLevel);
    level.LoadHealth(state);
}

void loadBetweenLevels(SaveState& persistent) {
    persistent.LoadScore(true);
    persistent.LoadHeroStats();
    persistent.LoadRewards();
    persistent.LoadWishes();
    persistent.LoadSkillsInventory(true);
}

void beginLevel(SaveGame& game) {
    SaveState& persistent = *game.persistent;
    if (Monitor::Instance) Monitor::Instance->ResetIslands();
    const auto start = std::make_shared<SaveState>();
    // `setNewMidlevel` refuses a state of the persistent type.
    start->type = SaveStateType::MidLevel;
    start->current_level = persistent.current_level;
    start->actor_stats = persistent.actor_stats;
    start->takeProgressOf(persistent);
    game.setNewMidlevel(start);
    // A level start ends the waves saved before, on disk too: the first level saves none of its own, and the slot
    // would otherwise bring the old level back when it is chosen again.
    game.SaveFile();

    persistent.LoadRewards();
    persistent.LoadToyStats();
    persistent.LoadHeroStats();
    persistent.LoadSkillsInventory(true);
    persistent.LoadWishes();
    persistent.LoadScore(true);
    persistent.LoadEvents();
    Tracker::Log(PlayerEvent::LoadGame, false,
                 {{"attribute_1", enumName(Peripheral::Instance->difficulty) + "|BeginningOfLevel"},
                  {"attribute_2", Get::getCarryOverInventory()}},
                 {{"metric_1", static_cast<float>(Central::Instance->current_lvl)}});

    Central::Instance->updateCost();
    Moon::Instance->SetWave(0, 0);
    Central::Instance->changeState(GameState::InGame);
}

}  // namespace

bool MultiLevelStateSaver::isWorthSaving(SaveWhen type) {
    if (!getCurrentGame() || LevelBalancer::isOn()) return false;
    const bool in_first_level = Central::Instance->current_lvl == 0;
    switch (type) {
        case SaveWhen::MidLevel: return !in_first_level;
        case SaveWhen::BetweenLevels: return !in_first_level || getCurrentGame()->hasWonALevel();
        case SaveWhen::EndOfLevel: return true;
        default: return false;
    }
}

void MultiLevelStateSaver::SaveGame(SaveWhen type) {
    if (!isWorthSaving(type)) return;
    // The qualifier is needed: inside this class, plain `SaveGame` names the method and not the
    // type.
    ombrevale::SaveGame& game = *getCurrentGame();
    // Fetched for a wave save too: `getSaveState` calls `CheckFile` when no progress is loaded,
    // and that has to happen before `getOldestMidLevel` looks through the waves.
    const auto persistent = game.getSaveState(SaveStateType::Persistent);
    if (type == SaveWhen::BetweenLevels) saveProgress(*persistent);
    if (type == SaveWhen::EndOfLevel) saveWonLevel(game);
    if (type == SaveWhen::MidLevel) saveLevelInPlay(*game.getOldestMidLevel());
    // The write takes no frame, so the badge that follows it only ever tells of a save that was made. A failure tells
    // the player itself.
    if (game.SaveFile() && EagleEyes::Instance) EagleEyes::Instance->RunSavingGameVisual();
    // Raised even when the file could not be written, but not when `isWorthSaving` turned the save
    // down.
    onSaveCompleteStartWave();
}

bool MultiLevelStateSaver::LoadGame(SaveWhen type) {
    ombrevale::SaveGame* game = getCurrentGame();
    if (!game || type == SaveWhen::Null || type == SaveWhen::EndOfLevel) return false;
    const auto persistent = game->getSaveState(SaveStateType::Persistent);
    const auto state = game->getMidLevelState(type);
    // The last refusal. From here on the scene is changed, so a new reason to answer false belongs
    // above this point.
    if (resumesAWave(type) && !(state && state->isValid())) return false;

    if (const Ref<Camera> camera = Camera::main()) camera->object().setLocalPosition(Vec2{});
    if (FakePlayer* player = FakeRunner::currentPlayer()) player->Stop();
    const Ref<RewardOverseer> rewards = RewardOverseer::RewardInstance;
    if (rewards) rewards->StopOverseer();
    if (resumesAWave(type)) resumeWave(*game, *state, type);
    if (type == SaveWhen::BetweenLevels) loadBetweenLevels(*persistent);
    if (type == SaveWhen::BeginningOfLevel) beginLevel(*game);
    if (rewards) rewards->StartOverseer();
    return true;
}

}  // namespace ombrevale
