#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/events/reward.h"
#include "flow/score_details.h"
#include "saves/records/fake_player_saver.h"
#include "saves/records/island_saver.h"
#include "saves/records/mine_saver.h"
#include "saves/records/special_skill_saver.h"
#include "saves/records/unit_stats_saver.h"
#include "saves/save_state_type.h"
#include "stats/wishes/wish.h"
#include "stats/wishes/wish_dial.h"

namespace ombrevale {

/// One saved state of the game: the progress between levels, or a level in play.
///
/// Each Save operation copies one area of the running game into it, and each Load operation copies that back.
struct SaveState {
    /// The `current_wave` of a mid-level state that holds nothing.
    static constexpr int unused = -1;

    SaveStateType type = SaveStateType::Null;
    std::vector<IslandSaver> islands;
    float dreams = 0;
    float health = 0;
    std::vector<ScoreDetails> score_details;
    std::optional<std::vector<MineSaver>> mines;
    int total_score = 0;
    std::optional<std::vector<WishDial>> possible_wishes;
    float possible_dreams = 0;
    Difficulty difficulty = Difficulty::Null;
    float score_time = 0;
    int current_wave = 0;
    int current_event = 0;
    int current_global_event = 0;  ///< The reward overseer's.
    std::vector<unitStatsSaver> actor_stats;
    std::vector<RuneSaver> hero_stats;
    std::vector<SpecialSkillSaver> skills_in_inventory;
    std::vector<std::string> concurrent_events;  ///< Those that have started.
    std::vector<Wish> wishes;
    std::vector<Reward> rewards;
    int current_level = 0;  ///< The level in play, or between levels the next one.
    std::optional<FakePlayerSaver> fakeplayer_saver = FakePlayerSaver{};

    SaveState() = default;
    SaveState(float dreams, float health, int current_wave, Difficulty difficulty)
        : dreams(dreams), health(health), difficulty(difficulty), current_wave(current_wave) {}

    /// Whether a level can be resumed from it.
    bool isValid() const;
    void resetMidLevelStuff();
    /// Copies what a player carries from level to level: heroes, scores, wishes, rewards and skills.
    void takeProgressOf(const SaveState& other);
    /// The castle's rune, or null.
    const RuneSaver* getCastle() const;

    void SaveBasicMidLevelState();
    void SaveIslands();
    void SaveWishes();
    void LoadWishes() const;
    void SaveEvents();
    void LoadEvents() const;
    void SaveRewards();
    void LoadRewards() const;
    void SaveSkillInventory();
    void LoadSkillsInventory(bool reset_remaining_time);
    void SaveHeroStats();
    void LoadHeroStats() const;
    void SaveToyStats();
    void LoadToyStats() const;
    void SaveScore();
    void LoadScore(bool reset_mid_level) const;
    void SaveFakePlayer();
    void LoadFakePlayer() const;
    void SaveMines();
    void LoadMines() const;

    DESCRIBE_FIELDS(SaveState, (), type, islands, dreams, health, score_details, mines, total_score, possible_wishes,
                    possible_dreams, difficulty, score_time, current_wave, current_event, current_global_event,
                    actor_stats, hero_stats, skills_in_inventory, concurrent_events, wishes, rewards, current_level,
                    fakeplayer_saver)
};

}  // namespace ombrevale
