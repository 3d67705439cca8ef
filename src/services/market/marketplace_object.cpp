/*
 * Fills a shelf item through `Init`, which must run before a click can reach the market, and keeps
 * the stored count in step with its label.
 */
#include "services/market/marketplace_object.h"

#include "platform/widgets/text.h"
#include "services/market/marketplace_driver.h"

namespace ombrevale {

void MarketplaceObject::Init(MarketplaceDriver& market, int held, const FXRate& rate) {
    driver = &market;
    fxRate = rate;
    UpdateLabels(held);
}

void MarketplaceObject::UpdateLabels(int held) {
    amount = held;
    if (current_amount) current_amount->text = std::to_string(held);
}

void MarketplaceObject::OnClick() {
    if (driver) driver->SelectObject(ID);
}

}  // namespace ombrevale
