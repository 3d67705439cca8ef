#pragma once

#include <vector>

#include "flow/score_details.h"
#include "platform/core/event.h"
#include "platform/scene/component.h"
#include "stats/wishes/wish_dial.h"

namespace ombrevale {

class Text;
struct Wish;

/// Scores a won level and keeps the score bank, the currency between levels.
///
/// During a level it runs the level timer and tallies the dreams and wishes gained.
class ScoreKeeper final : public Component, public Single<ScoreKeeper> {
public:
    static inline Event<int> onScoreUpdate;  ///< With the new total.

    Ref<Object> won_visual;
    Ref<Text> score_details_text;
    Ref<Text> new_level_score_text;

    void SetLevel(int level, Difficulty difficulty);
    void CalcScore(float remaining_dreams, float remaining_health);
    /// Adds a score to the current level's record and to the bank, and answers the new total.
    int SetCurrentScore(int score);

    int getTotalScore() const { return total_score; }
    void SetTotalScore(int total);
    void useScore(int amount) { SetTotalScore(total_score - amount); }

    bool checkIfAlreadyHaveScore(int level, Difficulty difficulty) const;
    /// Whether that level was won, at any difficulty.
    bool checkIfAlreadyHaveScore(int level) const;
    /// Whether the current level was won before, at any difficulty.
    bool checkIfAlreadyHaveScore() const;
    int getLevelScore(int level, Difficulty difficulty) const;
    int getCurrentLevelScore() const { return getLevelScore(current_lvl, current_difficulty); }

    void ResetMidLevelScore();
    void Reset();

    const std::vector<ScoreDetails>& getScoreDetails() const { return score_details; }
    void setScoreDetails(std::vector<ScoreDetails> details) { score_details = std::move(details); }
    float getLevelTime() const { return level_time; }
    void setLevelTime(float seconds) { level_time = seconds; }
    float getPossibleDreams() const { return possible_dreams; }
    void setPossibleDreams(float dreams) { possible_dreams = dreams; }
    const std::vector<WishDial>& getPossibleWishes() const { return possible_wishes; }
    void setPossibleWishes(std::vector<WishDial> wishes) { possible_wishes = std::move(wishes); }
    /// Null while no wish of that kind was gained.
    const WishDial* getPossibleWish(WishType type) const;

private:
    void onCreate() override { claimInstance(); }
    void onEnable() override;
    void onDisable() override;
    void update() override;

    float baseFactor() const;
    const ScoreDetails* findRecord(int level, Difficulty difficulty) const;
    void onDreamsAdded(float amount, Vec3 position);
    void onWishChanged(const Wish& wish, bool added, bool visible, float delta);

    int total_score = 0;
    std::vector<ScoreDetails> score_details;
    int current_lvl = 0;
    Difficulty current_difficulty = Difficulty::Null;
    bool keeping_score = false;
    float level_time = 0;  ///< Real seconds, so fast-forward earns time.
    float possible_dreams = 1;
    std::vector<WishDial> possible_wishes;

    DESCRIBE_FIELDS(ScoreKeeper, (), won_visual, score_details_text, new_level_score_text)
};

}  // namespace ombrevale
