/*
 * Passes state changes on to the offers and runs one video at a time for them. ShowAd remembers
 * the offer and starts the video, and the service's callback leads to HandleShowResult, which pays
 * the remembered offer.
 */
#include "services/ads/ad_manager.h"

#include "flow/central.h"
#include "flow/peripheral.h"
#include "platform/data/json.h"
#include "platform/data/resources.h"
#include "services/ads/reward_ad_panel.h"

namespace ombrevale {

void AdButtonController::onStart() {
    for (const Ref<RewardAdPanel>& offer : videos) offer->Init();
}

void AdButtonController::onGameStateChange(GameState state) const {
    for (const Ref<RewardAdPanel>& offer : videos) offer->onGameStateChange(state);
}

void AdManager::onCreate() {
    if (!claimInstance()) return;
    Central::onStateChange.subscribe(this, &AdManager::setPanels);
    if (service) service->initialize(Resources::json("settings/services").at("ads_game_id").asText());
}

void AdManager::ShowAd(RewardAdPanel& panel) {
    Peripheral::Instance->Pause(false);
    if (!service || !service->isReady(placementId)) return;
    // Set before the show call, because the result handler finds the offer only through this
    // field.
    currentRewardAd = &panel;
    service->show(placementId, [self = Ref(this)](AdResult result) {
        if (self) self->HandleShowResult(result);
    });
}

void AdManager::HandleShowResult(AdResult result) {
    // The field is emptied before paying, so a second result for the same video finds no offer and
    // pays nothing.
    const Ref<RewardAdPanel> offer = std::exchange(currentRewardAd, nullptr);
    if (offer && result == AdResult::Finished) offer->giveReward();
}

}  // namespace ombrevale
