/*
 * Works out the score of a won level and keeps a sum for each level and difficulty. SetLevel must
 * name the level first. update then measures the time, while events from Inventory and Peripheral
 * tally the wishes and dreams gained. CalcScore turns the remaining dreams and health and the time
 * saved into points and passes them to SetCurrentScore, which adds them to the matching record and
 * to the total. The factor has to be read before that record exists, since a level already won
 * pays half.
 */
#include "flow/score_keeper.h"

#include <fmt/core.h>

#include "flow/moon.h"
#include "flow/peripheral.h"
#include "platform/core/time.h"
#include "platform/widgets/text.h"
#include "services/tracker.h"
#include "stats/wishes/inventory.h"

namespace ombrevale {
namespace {

constexpr float dream_factor = 0.5f;
constexpr float health_factor = 16;
constexpr int best_time_score = 10;
/// The second level tops the bank up to this, so that everyone can afford a first hero skill.
constexpr int topped_up_level = 1;
constexpr int topped_up_bank = 40;

float plannedTime() {
    // A wave of 20 seconds with two wavelets that each end in a wait of 5 makes 30 + 20 + 10 = 60.
    float seconds = 30;
    for (const auto& planned : Moon::Instance->Waves) {
        seconds += planned->total_run_time;
        for (const InitWavelet& wavelet : planned->wavelets) seconds += static_cast<float>(wavelet.end_wait);
    }
    return seconds;
}

}  // namespace

void ScoreKeeper::onEnable() {
    Inventory::onWishChanged.subscribe(this, &ScoreKeeper::onWishChanged);
    Peripheral::onDreamsAdded.subscribe(this, &ScoreKeeper::onDreamsAdded);
}

void ScoreKeeper::onDisable() {
    // Left subscribed, the events would still call a keeper that has been switched off.
    Inventory::onWishChanged.unsubscribe(this);
    Peripheral::onDreamsAdded.unsubscribe(this);
}

void ScoreKeeper::update() {
    // Real time is used, so fast-forward saves no seconds. A pause counts at a tenth: 30 seconds
    // of it add 3.
    if (keeping_score) level_time += Time::scale() == 0 ? Time::realDelta() / 10 : Time::realDelta();
}

void ScoreKeeper::SetLevel(int level, Difficulty difficulty) {
    current_lvl = level;
    current_difficulty = difficulty;
    keeping_score = true;
}

float ScoreKeeper::baseFactor() const {
    // Winning a later level on Hard for the second time gives 0.5 * 0.4 = 0.2.
    float factor = checkIfAlreadyHaveScore(current_lvl, current_difficulty) ? 0.5f : 1.0f;
    if (current_lvl <= 0) factor /= 3;
    switch (current_difficulty) {
        case Difficulty::Normal: return factor * 0.16f;
        case Difficulty::Hard: return factor * 0.4f;
        default: return factor * 0.6f;
    }
}

void ScoreKeeper::CalcScore(float remaining_dreams, float remaining_health) {
    const float factor = baseFactor();
    // A first Normal win on level 3 has the factor 0.16. 210 dreams give 16.8, cut to 16; 20
    // health give 25.6, cut to 25; 110 seconds under the plan give 4.4, cut to 4. The score is 45.
    const float for_dreams = std::floor(dream_factor * (factor * remaining_dreams));
    const float for_health = std::floor(factor * (health_factor * remaining_health) * 0.5f);
    const int for_time = std::clamp(floorToInt(factor * ((plannedTime() - level_time) * 0.25f)), 0, best_time_score);
    int score = toInt(for_dreams + for_health + static_cast<float>(for_time));
    // With 25 in the bank, a score of 9 is raised to 15. With more than 40 the difference is
    // negative, and the score stands.
    if (current_lvl == topped_up_level) score = std::max(score, topped_up_bank - total_score);

    if (won_visual) won_visual->setActive(true);
    if (score_details_text) score_details_text->text.clear();
    if (new_level_score_text) new_level_score_text->text = std::to_string(score);
    const std::string details =
        fmt::format("Health: {}\nEfficiency: {}\nTime Score: {}", toInt(for_health), toInt(for_dreams), for_time);
    Tracker::Log(PlayerEvent::FinishedLevel, true, {{"attribute_1", details}},
                 {{"metric_1", static_cast<float>(score)}, {"metric_2", static_cast<float>(total_score)}});
    SetCurrentScore(score);
}

int ScoreKeeper::SetCurrentScore(int score) {
    // A first win makes an empty record, so that the loop below adds the score in the same way as
    // for a repeat.
    if (!checkIfAlreadyHaveScore(current_lvl, current_difficulty)) {
        score_details.push_back({current_difficulty, current_lvl, 0});
    }
    for (ScoreDetails& record : score_details) {
        if (record.level == current_lvl && record.difficulty == current_difficulty) record.score += score;
    }
    SetTotalScore(total_score + score);
    return total_score;
}

void ScoreKeeper::SetTotalScore(int total) {
    total_score = total;
    onScoreUpdate(total);
}

const ScoreDetails* ScoreKeeper::findRecord(int level, Difficulty difficulty) const {
    const auto found = std::ranges::find_if(score_details, [&](const ScoreDetails& record) {
        return record.level == level && record.difficulty == difficulty;
    });
    return found == score_details.end() ? nullptr : &*found;
}

bool ScoreKeeper::checkIfAlreadyHaveScore(int level, Difficulty difficulty) const {
    return findRecord(level, difficulty) != nullptr;
}

bool ScoreKeeper::checkIfAlreadyHaveScore(int level) const {
    return std::ranges::count(score_details, level, &ScoreDetails::level) > 0;
}

bool ScoreKeeper::checkIfAlreadyHaveScore() const {
    return checkIfAlreadyHaveScore(current_lvl);
}

int ScoreKeeper::getLevelScore(int level, Difficulty difficulty) const {
    const ScoreDetails* record = findRecord(level, difficulty);
    return record ? record->score : 0;
}

void ScoreKeeper::ResetMidLevelScore() {
    possible_dreams = 1;
    possible_wishes.clear();
    level_time = 0;
}

void ScoreKeeper::Reset() {
    score_details.clear();
    ResetMidLevelScore();
}

const WishDial* ScoreKeeper::getPossibleWish(WishType type) const {
    const auto found = std::ranges::find(possible_wishes, type, &WishDial::type);
    return found == possible_wishes.end() ? nullptr : &*found;
}

void ScoreKeeper::onDreamsAdded(float amount, Vec3 /*position*/) {
    if (amount > 0) possible_dreams += amount;
}

void ScoreKeeper::onWishChanged(const Wish& wish, bool added, bool /*visible*/, float /*delta*/) {
    if (!getPossibleWish(wish.type)) possible_wishes.push_back({wish.type, 0, 0});
    // The entry exists by now, so the search cannot fail. It comes after push_back, which may move
    // the entries.
    WishDial& tally = *std::ranges::find(possible_wishes, wish.type, &WishDial::type);
    if (wish.type == WishType::Sensible) {
        // The tally remembers the pool in `adjustment`, and counts only its rises.
        const float pool = std::trunc(wish.strength);
        // From an empty tally, a pool of 10.6 adds 10, a fall to 7.2 adds 0, and a rise to 12.9
        // adds 12 - 7 = 5, so the count is 15.
        tally.count = addSaturated(tally.count, std::max(0, toInt(pool - std::trunc(tally.adjustment))));
        tally.adjustment = pool;
    } else if (added) {
        tally.count = addSaturated(tally.count, wish.count);
    }
}

}  // namespace ombrevale
