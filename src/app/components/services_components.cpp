/*
 * Registers the components for advertising, the marketplace, feedback, sharing and the version
 * display, with the method names and fields that go with them. The two reward offers have four
 * entries in common, which addOffer supplies for both.
 */
#include "app/components/components.h"
#include "platform/scene/component_registry.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "screens/labels/my_text.h"
#include "services/ads/ad_manager.h"
#include "services/ads/reward_ad_panel.h"
#include "services/flurry_manager.h"
#include "services/market/marketplace_driver.h"
#include "services/market/marketplace_object.h"
#include "services/sharing/feed_back_panel.h"
#include "services/sharing/my_kestrio.h"
#include "services/sharing/open_url.h"
#include "services/sharing/version_display.h"

namespace ombrevale {
namespace {

// Registers what the reward offers have in common and returns the registration, so that the caller
// can chain the offer's own click operation. Offer must have showAd, closePanel, panel and button,
// or the instantiation does not compile. Plain auto returns by value, so the caller does not hold
// a reference into this function's temporaries.
template <class Offer>
auto addOffer(ComponentRegistry& registry) {
    // The type of this chain depends on Offer, so needs must be marked with template; otherwise
    // the < after it would be parsed as less-than.
    return registry.add<Offer>()
        .operation("showAd", &Offer::showAd)
        .operation("closePanel", &Offer::closePanel)
        .template needs<&Offer::panel>("panel")
        .template needs<&Offer::button>("button");
}

}  // namespace

void registerServices(ComponentRegistry& registry) {
    registry.add<FlurryManager>();

    registry.add<AdButtonController>();
    registry.add<AdManager>().needs<&AdManager::ButtonController>("ButtonController");
    addOffer<BetweenLevelsPointsRewardAd>(registry).operation("onButtonClick",
                                                              &BetweenLevelsPointsRewardAd::onButtonClick);
    addOffer<InGameLowHPRewardAd>(registry).operation("onLowHPButtonClick", &InGameLowHPRewardAd::onLowHPButtonClick);

    // Three of these names are shorter than their methods: SelectObject leads to
    // SelectObjectByName, Buy to BuySelected and Sell to SellSelected.
    registry.add<MarketplaceDriver>()
        .operation("closeMarketplace", &MarketplaceDriver::closeMarketplace)
        .operation("SelectObject", &MarketplaceDriver::SelectObjectByName)
        .operation("Buy", &MarketplaceDriver::BuySelected)
        .operation("Sell", &MarketplaceDriver::SellSelected)
        .operation("ConfirmSellAll", &MarketplaceDriver::ConfirmSellAll)
        .operation("SellAll", &MarketplaceDriver::SellAll);
    registry.add<MarketplaceObject>().operation("OnClick", &MarketplaceObject::OnClick);

    registry.add<FeedBackPanel>()
        .operation("open", &FeedBackPanel::open)
        .operation("setPanel", &FeedBackPanel::setPanel);
    registry.add<MyKestrio>()
        .operation("TakeScreenshot", &MyKestrio::TakeScreenshot)
        .operation("TakeScreenshotAndShare", &MyKestrio::TakeScreenshotAndShare)
        .operation("ShareScreenshot", &MyKestrio::ShareScreenshot)
        .operation("ClosePopup", &MyKestrio::ClosePopup);
    registry.add<OpenUrl>().operation("GoToURL", &OpenUrl::GoToURL).operation("sendEmail", &OpenUrl::sendEmail);
    registry.add<VersionDisplay>();
}

}  // namespace ombrevale
