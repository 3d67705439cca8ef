/*
 * Runs the game's top-level states. `changeState` first answers requests that only show or hide a
 * question, then drops those that lead nowhere. After that it swaps `state`, cleans up if play was
 * left, announces the change and runs the entry step of the new state. The entry steps drive the
 * display, camera, score keeper and saves through their singletons. They share `current_lvl`,
 * which names the level being entered and moves on after a win at the highest level reached.
 */
#include "flow/central.h"

#include "content/catalogues/enemy_store.h"
#include "content/catalogues/level_store.h"
#include "content/catalogues/tower_store.h"
#include "content/events/event_overseer.h"
#include "controls/spy_glass.h"
#include "flow/moon.h"
#include "flow/noisemaker.h"
#include "flow/peripheral.h"
#include "flow/score_keeper.h"
#include "platform/system/device.h"
#include "saves/multi_level_state_saver.h"
#include "screens/eagle_eyes.h"
#include "screens/level_list.h"
#include "screens/selection/monitor.h"
#include "services/tracker.h"

namespace ombrevale {
namespace {

/// A request that only shows or hides a question.
struct Confirmation {
    GameState state;
    std::string_view content;
    std::optional<MenuButton> panel;  ///< None for the questions that the in-level menu shows by itself.
    bool shown = false;
};

// A request has to match both state and text, so `Quit` with "AskConfirmQuit" opens a panel, while
// `Quit` with other text really quits. `shown` has no effect in rows without a panel.
constexpr Confirmation confirmations[] = {
    {GameState::LevelList, "AskConfirm", MenuButton::Start, true},
    {GameState::LevelList, "CancelConfirm", MenuButton::Start, false},
    {GameState::Quit, "AskConfirmQuit", MenuButton::Quit, true},
    {GameState::Quit, "CancelConfirmQuit", MenuButton::Quit, false},
    {GameState::LevelList, "AskConfirmToMap"},
    {GameState::LevelList, "CancelConfirmToMap"},
    {GameState::Loading, "AskConfirmRestart"},
    {GameState::Loading, "CancelConfirmRestart"},
};

// Null while there is no `Monitor`, so callers test the result before using it.
Ref<SpyGlass> mapCamera() {
    return Monitor::Instance ? Monitor::Instance->my_spyglass : nullptr;
}

}  // namespace

void Central::onCreate() {
    Device::keepScreenAwake();
    if (claimInstance()) object().keepAcrossScenes();
}

void Central::onStart() {
    TowerStore::initTowers();
    EnemyStore::initEnemies();
    LevelStore::initSettings();
}

void Central::changeState(GameState next, const std::string& content) {
    // Neither a question nor a request that leads nowhere may disturb a level in play.
    if (answerConfirmation(next, content)) return;
    // Refused before anything has changed: `state` keeps its value and the sound plays on. The
    // level list opens only for "ToMap" or "Start".
    if ((next == GameState::LevelList && content != "ToMap" && content != "Start") ||
        (next == GameState::Loading && !isLoadRequest(content))) {
        Log::error("Ignoring the request " + enumName(next) + " " + content + "\n");
        return;
    }

    if (Noisemaker::Instance) Noisemaker::Instance->Stop();
    // From here on `state` is already the new one, for `leavePlay` and the entry steps alike, and
    // `clearLevel` hands that new state to the display. What depends on where the game came from
    // has to use `old_state`.
    const GameState old_state = std::exchange(state, next);
    if (old_state == GameState::InGame && next != GameState::InGame) leavePlay();
    onStateChange(next);

    switch (next) {
        case GameState::InGame: enterGame(old_state); break;
        case GameState::Won: enterWon(); break;
        case GameState::LevelList: enterLevelList(old_state, content); break;
        case GameState::Loading: enterLoading(content); break;
        case GameState::LoadingWave: enterLoadingWave(old_state); break;
        case GameState::Quit: Device::quit(); break;
        case GameState::Lost:
            EagleEyes::Instance->PlaceState(next);
            softClearLevel();
            clearLevel();
            break;
        case GameState::MainMenu:
            EagleEyes::Instance->PlaceState(next);
            // Coming from any other state, the menu is only placed and nothing is cleared.
            if (old_state == GameState::InGame) clearLevel();
            break;
        case GameState::WonGame:
            current_lvl = last_level;
            Peripheral::Instance->Wave_interval = 0;
            EagleEyes::Instance->PlaceState(next);
            break;
        default: break;
    }
    // A change of state ends or begins a level, or leaves play, so what it has recorded is written then.
    Tracker::Flush();
}

// True means that the request is dealt with and must not change the state. That includes a
// question without a panel, which is only logged.
bool Central::answerConfirmation(GameState requested, const std::string& content) {
    for (const Confirmation& question : confirmations) {
        if (question.state != requested || question.content != content) continue;
        if (question.panel) {
            EagleEyes::Instance->DisplayConfirmPanel(*question.panel, question.shown);
        } else {
            Log::error(enumName(requested) + " " + content + "\n");
        }
        return true;
    }
    return false;
}

void Central::leavePlay() {
    if (const Ref<SpyGlass> camera = mapCamera()) camera->DisableByGameState(true);
    Moon::Instance->WaveInProgress = false;
    Peripheral::Instance->cancelFinish();
    Peripheral::ClearAll(SelectedType::Null, "");
}

void Central::enterGame(GameState old_state) {
    // Going from play to play skips `leavePlay`, so the old level's display is cleared here.
    if (old_state == GameState::InGame) clearLevel();
    EagleEyes::Instance->PlaceState(GameState::InGame);
    // After the display is placed, which the camera frames the map around.
    if (const Ref<SpyGlass> camera = mapCamera()) {
        camera->Reset();
        camera->DisableByGameState(false);
    }
    ScoreKeeper::Instance->SetLevel(current_lvl, getCurrentDifficultyLevel());
    if (EventOverseer::Instance) EventOverseer::Instance->StartOverseer();
    EagleEyes::Instance->ResetHealthVisual();
}

void Central::enterWon() {
    // Saved first, while `current_lvl` is still the level just won. `level_just_won` is likewise
    // taken before `incrementLevel` can move on.
    game_saver->SaveGame(SaveWhen::EndOfLevel);
    clearLevel();
    level_just_won = current_lvl;
    incrementLevel();
    Peripheral::Instance->Wave_interval = 0;
    EagleEyes::Instance->PlaceState(GameState::Won);
}

void Central::enterLevelList(GameState old_state, const std::string& content) {
    if (old_state == GameState::InGame) EagleEyes::Instance->ResetUIFilter();
    // "ToMap" gives up the level in progress: it is cleared, and the save from between levels is
    // loaded in its place. "Start" only shows the list.
    if (content == "ToMap") {
        softClearLevel();
        clearLevel();
        game_saver->LoadGame(SaveWhen::BetweenLevels);
        if (EventOverseer::Instance) EventOverseer::Instance->StopOverseer();
    }
    EagleEyes::Instance->PlaceState(GameState::LevelList);
}

void Central::clearLevel() const {
    EagleEyes::Instance->ClearGUI(state);
}

int Central::getMaxLevel() const {
    return level_list->getMaxLvl();
}

// Null for an index outside the list, so callers have to check. The pointer leads into the list's
// own storage and holds only as long as `levels` is not resized.
Level* Central::getLevel(int index) const {
    return index >= 0 && index < std::ssize(level_list->levels) ? &level_list->levels[index] : nullptr;
}

Difficulty Central::getCurrentDifficultyLevel() const {
    const Level* level = getLevel(current_lvl);
    return level ? level->difficulty : Difficulty::Null;
}

// With a maximum of 5, level 6 answers false and changes nothing, and level 5 is chosen with
// normal difficulty. A negative level answers true but leaves the current level and its difficulty
// alone.
bool Central::setCurrentLevel(int level) {
    if (level > getMaxLevel()) return false;
    if (level >= 0) {
        current_lvl = level;
        level_list->SetDifficulty(Difficulty::Normal);
    }
    return true;
}

// Only a win at the highest level reached opens another. If that is 4, winning 4 makes both the
// current level and the maximum 5, while winning 2 again changes neither. At `last_level` the
// number stays where it is.
void Central::incrementLevel() {
    if (current_lvl != level_list->getActualMaxLvl()) return;
    if (current_lvl < last_level) ++current_lvl;
    level_list->setMaxLvl(current_lvl);
}

void Central::SaveCurrentGame() {
    game_saver->SaveGame(SaveWhen::MidLevel);
    saved_level = current_lvl;
}

}  // namespace ombrevale
