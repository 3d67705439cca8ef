/*
 * Runs the offers of a gift for a video. A button click opens the panel and pauses the game;
 * showAd closes the panel and hands the offer to AdManager, which calls giveReward once the video
 * is finished. Init must come first, as it sets the amount that the texts, the gift and the health
 * limit use.
 */
#include "services/ads/reward_ad_panel.h"

#include "flow/central.h"
#include "flow/peripheral.h"
#include "flow/score_keeper.h"
#include "platform/core/strings.h"
#include "platform/widgets/text.h"
#include "saves/multi_level_state_saver.h"
#include "services/ads/ad_manager.h"
#include "services/tracker.h"

namespace ombrevale {
namespace {

constexpr int points_gift = 40;
constexpr int health_gift = 3;

}  // namespace

void TemplateText::setText(const std::string& input) {
    // The pattern is saved before the first replacement, since the shown text has no "*" left
    // afterwards: "+*" turns into "+40" and could not be filled again.
    if (pattern_.empty()) pattern_ = text->shownText();
    text->text = replaceAll(pattern_, "*", input);
}

void RewardAdPanel::setText() {
    for (TemplateText& line : text) line.setText(std::to_string(amount));
}

void RewardAdPanel::showPanel(bool open) {
    // Closing a closed panel stops here. Each state change closes the panel, and would otherwise
    // also end a pause that the panel did not start.
    if (open == panel->activeSelf()) return;
    panel->setActive(open);
    Peripheral::Instance->Pause(open);
    if (open) setText();
}

void RewardAdPanel::togglePanel() {
    showPanel(!panel->activeSelf());
    track("onRewardButtonClick");
}

void RewardAdPanel::showAd() {
    showPanel(false);
    AdManager::Instance->ShowAd(*this);
    track("showAd");
}

void RewardAdPanel::closePanel() {
    showPanel(false);
    track("closePanel");
}

void RewardAdPanel::track(const char* what) const {
    Tracker::Log(PlayerEvent::RewardAd, true, {{"attribute_1", panel->name}, {"attribute_2", what}});
}

void BetweenLevelsPointsRewardAd::Init() {
    amount = points_gift;
}

void BetweenLevelsPointsRewardAd::giveReward() {
    ScoreKeeper::Instance->SetTotalScore(ScoreKeeper::Instance->getTotalScore() + amount);
    Central::Instance->game_saver->SaveGame(SaveWhen::BetweenLevels);
}

void BetweenLevelsPointsRewardAd::onGameStateChange(GameState state) {
    showPanel(false);
    button->setActive(state == myGameState);
}

void InGameLowHPRewardAd::Init() {
    amount = health_gift;
    if (button) Peripheral::onHealthChanged.subscribe(this, &InGameLowHPRewardAd::onHealthChanged);
}

void InGameLowHPRewardAd::giveReward() {
    Peripheral::Instance->AdjustHealth(static_cast<float>(amount));
}

void InGameLowHPRewardAd::onGameStateChange(GameState state) {
    showPanel(false);
    button->setActive(false);
    if (state == GameState::InGame) setButton(Peripheral::Instance->health);
}

void InGameLowHPRewardAd::onHealthChanged(float health, bool /*visual*/) {
    if (Central::Instance->state == GameState::InGame) setButton(health);
}

void InGameLowHPRewardAd::setButton(float health) const {
    // With a max_health of 20 and a gift of 3 the button shows at 17 or less, so the whole gift
    // fits below the maximum.
    button->setActive(health <= Peripheral::Instance->max_health - static_cast<float>(amount));
}

}  // namespace ombrevale
