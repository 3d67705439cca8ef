/*
 * Keeps one slot's states: the persistent progress and a set of wave states looked up by
 * `current_wave`. Resuming, going back and clearing all count from the latest wave, so their
 * target shifts once a state is added or cleared. The slot's level, wave and difficulty come from
 * the latest wave if its level exists, and otherwise from the progress or a default. The progress
 * may not be loaded yet: the plain getters test `persistent` for null, while `getSaveState` and
 * `setNewMidlevel` call `CheckFile`.
 */
#include "saves/save_game.h"

#include <fmt/format.h>

#include <algorithm>

#include "flow/central.h"
#include "flow/util/get.h"
#include "platform/core/log.h"
#include "platform/data/terms.h"
#include "saves/save_state.h"

namespace ombrevale {
namespace {

constexpr int no_level = -1;
constexpr int level_count = Central::last_level + 1;

}  // namespace

// The entries of `midlevels` must not be null, as the projection reads through each pointer. A
// negative wave does not count.
std::shared_ptr<SaveState> SaveGame::getLatestMidLevel() const {
    const auto latest = std::ranges::max_element(midlevels, {}, &SaveState::current_wave);
    return latest != midlevels.end() && (*latest)->current_wave >= 0 ? *latest : nullptr;
}

// Negative waves take part here, so a state that has one is filled by the next save before a
// played wave is written over. With 5, 6 and 7 stored, the answer is the state of wave 5.
std::shared_ptr<SaveState> SaveGame::getOldestMidLevel() const {
    return midlevels.empty() ? nullptr : *std::ranges::min_element(midlevels, {}, &SaveState::current_wave);
}

int SaveGame::targetWave(SaveWhen type) const {
    const auto latest = getLatestMidLevel();
    if (!latest) return SaveState::unused;
    switch (type) {
        case SaveWhen::MidLevel: return latest->current_wave;
        case SaveWhen::GoBack1: return latest->current_wave - 1;
        case SaveWhen::GoBack2: return latest->current_wave - 2;
        default: return SaveState::unused;
    }
}

std::shared_ptr<SaveState> SaveGame::getMidLevelState(SaveWhen type) const {
    const int wave = targetWave(type);
    const auto state = std::ranges::find(midlevels, wave, &SaveState::current_wave);
    // With 1 as the latest wave, `GoBack2` aims at -1; the test for 0 or more keeps that from
    // matching a state.
    return wave >= 0 && state != midlevels.end() ? *state : nullptr;
}

std::shared_ptr<SaveState> SaveGame::getSaveState(SaveStateType type) {
    // The file is tried first: starting a new game would write over it.
    if (!persistent) CheckFile();
    return type == SaveStateType::MidLevel ? getLatestMidLevel() : persistent;
}

std::shared_ptr<SaveState> SaveGame::latestWithLevel() const {
    const auto latest = getLatestMidLevel();
    return latest && Central::Instance->getLevel(latest->current_level) ? latest : nullptr;
}

int SaveGame::getCurrentLevel() const {
    if (const auto latest = latestWithLevel()) return latest->current_level;
    return persistent ? persistent->current_level : no_level;
}

int SaveGame::getMaxLevel() const {
    int reached = std::max(0, getCurrentLevel());
    if (!persistent) return reached;
    reached = std::max(reached, persistent->current_level);
    // Winning level 3 makes level 4 reachable. The cap holds a won level beyond the last one to
    // `last_level` + 1.
    for (const ScoreDetails& won : persistent->score_details)
        reached = std::max(reached, std::min(won.level, Central::last_level) + 1);
    return reached;
}

int SaveGame::getCurrentWave() const {
    const auto latest = latestWithLevel();
    return latest && latest->isValid() ? latest->current_wave : SaveState::unused;
}

Difficulty SaveGame::getCurrentDifficulty() const {
    const auto latest = latestWithLevel();
    return latest ? latest->difficulty : Difficulty::Normal;
}

int SaveGame::getCurrentLevelDisplay() const {
    const int level = getCurrentLevel();
    // Levels count from 0 and are shown from 1. After the last level is won the stored number is
    // one past the end, and the cap keeps the last one on show.
    return level < 0 ? no_level : std::min(level, level_count - 1) + 1;
}

bool SaveGame::hasWonALevel() const {
    return persistent && (persistent->current_level > 0 || !persistent->score_details.empty());
}

std::string SaveGame::_updateDescription() const {
    if (!is_loaded_) return "";
    if (getCurrentLevel() < 0) return Terms::get("(Load) New Game");
    return fmt::format("{} {}", Terms::get("(Load) Level"), getCurrentLevelDisplay());
}

std::string SaveGame::getDescription(bool brief) {
    if (brief) return _updateDescription();
    UpdateDescription();
    return description;
}

void SaveGame::UpdateDescription() {
    if (is_loaded_) description = _updateDescription();
}

std::string SaveGame::getScoreText() const {
    return std::to_string(persistent ? persistent->total_score : 0);
}

std::shared_ptr<SaveState> SaveGame::InitSaveState() {
    auto state = std::make_shared<SaveState>();
    state->type = SaveStateType::MidLevel;
    state->current_wave = SaveState::unused;
    return state;
}

void SaveGame::InitMidLevel() {
    midlevels.resize(Get::midlevel_savegames);
    // Each place gets a state of its own; one shared pointer would make a save to one wave change
    // them all.
    std::ranges::generate(midlevels, InitSaveState);
}

void SaveGame::InitNewGame() {
    InitMidLevel();
    persistent = std::make_shared<SaveState>();
    persistent->type = SaveStateType::Persistent;
    persistent->current_level = no_level;
    isLoaded(true);
    UpdateDescription();
    SaveFile();
}

void SaveGame::setNewMidlevel(std::shared_ptr<SaveState> state) {
    if (state->type == SaveStateType::Persistent) return Log::error("Set new midlevel on persistent??\n");
    if (!persistent) CheckFile();
    InitMidLevel();
    midlevels.front() = std::move(state);
}

void SaveGame::ResetMidLevelState(SaveWhen type) {
    const int wave = targetWave(type);
    // A target of wave 0 or lower clears nothing, so a state for wave 0 stays.
    if (wave < 1) return;
    for (auto& state : midlevels) {
        if (state->current_wave != wave) continue;
        // Replaced, not emptied: whoever still holds the old pointer keeps the whole state.
        state = std::make_shared<SaveState>();
        state->current_wave = SaveState::unused;
    }
}

void SaveGame::AdjustSaveStates(SaveWhen type) {
    if (type == SaveWhen::GoBack1 || type == SaveWhen::GoBack2) return;
    Log::error(fmt::format("Trying to adjust save states for unknown type {}!\n", enumName(type)));
}

void SaveGame::SaveMidLevelToPersistent() {
    // `getSaveState` also calls `CheckFile` when `persistent` is null, and the lines below need it
    // to be set. The answer is the stored state and not a copy, so the reset changes the slot
    // itself.
    const auto latest = getSaveState(SaveStateType::MidLevel);
    if (!latest) return;
    latest->resetMidLevelStuff();
    persistent->takeProgressOf(*latest);
    persistent->total_score = latest->total_score;
    SaveFile();
    SaveAndReload();
}

}  // namespace ombrevale
