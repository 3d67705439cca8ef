#pragma once

#include <memory>
#include <string>
#include <vector>

#include "devtools/snapshots/complete_island_saver.h"
#include "saves/save_game_object.h"
#include "saves/save_state.h"
#include "towers/tower_stats.h"

namespace ombrevale {

class Rune;

/// A level in play as the snapshot tool sees it: a saved state with statistics, and live runes in place of copies.
///
/// It is never read back into a game.
struct CompleteSaveState : SaveState {
    std::vector<CompleteIslandSaver> complete_islands;
    std::vector<std::shared_ptr<Rune>> hero_runes;
    float percent_sun_change = 0;
    int current_wavelet = 0;
    std::vector<ombrevale::tower_stats> tower_stats;

    /// Everything but the statistics.
    void SaveLevel();
    void SaveBasicMidLevelState();
    void SaveIslands();
    void SaveHeroStats();
    void SaveTowerStats();
};

/// A level's scores in a developer snapshot, beside the dreams that it could have paid.
struct CompleteScoreSaver {
    std::vector<float> score;
    float possible_dreams = 0;
};

/// A named snapshot. Its file holds only the summary.
struct CompleteSaveGame {
    SaveGameSummary summary;
    CompleteSaveState save_state;
    std::string description;

    /// False for a name that would lead out of the save folder, or onto a saved game.
    static bool isSafeName(const std::string& name);
    bool SaveFile() const;
    bool DeleteFile();
};

}  // namespace ombrevale
