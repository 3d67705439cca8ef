/*
 * Gathers a running level into a snapshot, and writes or removes the snapshot's file. `SaveLevel`
 * mixes savers inherited from `SaveState` with the ones redefined here, while tower statistics
 * need a separate call to `SaveTowerStats`. Hero runes are shared with the game, so later changes
 * to them show in the snapshot.
 */
#include "devtools/snapshots/complete_save_game.h"

#include <algorithm>

#include "flow/central.h"
#include "flow/moon.h"
#include "flow/sun.h"
#include "platform/core/strings.h"
#include "platform/data/json.h"
#include "platform/data/terms.h"
#include "platform/system/files.h"
#include "saves/multi_level_state_saver.h"
#include "screens/selection/monitor.h"
#include "towers/island_button.h"
#include "towers/toy.h"

namespace ombrevale {

void CompleteSaveState::SaveLevel() {
    type = SaveStateType::MidLevel;
    SaveBasicMidLevelState();
    SaveIslands();
    SaveWishes();
    SaveEvents();
    SaveRewards();
    SaveSkillInventory();
    SaveHeroStats();
    SaveToyStats();
    SaveScore();
}

void CompleteSaveState::SaveBasicMidLevelState() {
    // The base part has to be named in full, or this method would call itself without end.
    SaveState::SaveBasicMidLevelState();
    current_wave = Moon::Instance->current_wave;
    current_wavelet = Moon::Instance->current_wavelet;
    percent_sun_change = Sun::Instance->getPercentComplete();
}

void CompleteSaveState::SaveIslands() {
    complete_islands.clear();
    for (const auto& [name, island] : Monitor::Instance->islands) {
        if (auto saved = island->getCompleteSnapshot()) complete_islands.push_back(std::move(*saved));
    }
}

void CompleteSaveState::SaveHeroStats() {
    hero_runes = Central::Instance->hero_toy_stats;
}

void CompleteSaveState::SaveTowerStats() {
    tower_stats.clear();
    for (const auto& [name, island] : Monitor::Instance->islands) {
        // Only an island that is blocked can contribute a tower.
        const Toy* tower = island->isBlocked() ? island->my_toy.get() : nullptr;
        if (tower && tower->my_tower_stats) tower_stats.push_back(tower->my_tower_stats->TrimClone());
    }
}

bool CompleteSaveGame::isSafeName(const std::string& name) {
    const auto is_that_slot = [&name](const SaveGame& slot) { return equalsIgnoringCase(slot.summary.name, name); };
    // The length of 3 keeps the null character in the set; a plain literal would end before it.
    // Slot names are compared without regard to case, because some file systems treat such names
    // as one file.
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string::npos &&
           std::ranges::none_of(Central::Instance->game_saver->games, is_that_slot);
}

bool CompleteSaveGame::SaveFile() const {
    Json file = Json::parse(SaveGameObject{summary}.serialize(), summary.name);
    file.find("summary")->set("savegame_version", Json{});  // It is no saved game of any version.
    // The name is tested first, so a refused one writes nothing.
    return isSafeName(summary.name) && SaveGameObject::SaveRaw(summary.getFileName(), file.dump());
}

bool CompleteSaveGame::DeleteFile() {
    if (!isSafeName(summary.name) || !Files::exists(summary.getFileName()) || !Files::remove(summary.getFileName()))
        return false;
    // Reached only once the file is gone; the summary and the state in memory stay as they were.
    description = Terms::get("(Load) New Game");
    return true;
}

}  // namespace ombrevale
