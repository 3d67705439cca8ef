#pragma once

#include <string>
#include <vector>

#include "flow/game_state.h"
#include "platform/outside/ads_service.h"

namespace ombrevale {

class RewardAdPanel;

/// Holds the offers to watch a video, and tells them when the game's state changes.
class AdButtonController final : public Component {
public:
    std::vector<Ref<RewardAdPanel>> videos;

    void onGameStateChange(GameState state) const;

private:
    void onStart() override;

    DESCRIBE_FIELDS(AdButtonController, (), videos)
};

/// The front of the rewarded-video service: shows a video for an offer, and pays that offer when it was watched.
class AdManager final : public Component, public Single<AdManager> {
public:
    std::string placementId = "rewardedVideo";
    Ref<AdButtonController> ButtonController;
    Ref<AdsService> service;

    void setPanels(GameState state) const { ButtonController->onGameStateChange(state); }
    /// Resumes the game, whether or not there is a video to show.
    void ShowAd(RewardAdPanel& panel);
    void HandleShowResult(AdResult result);

private:
    void onCreate() override;

    Ref<RewardAdPanel> currentRewardAd;

    DESCRIBE_FIELDS(AdManager, (), placementId, ButtonController, service)
};

}  // namespace ombrevale
