/*
 * Holds one tradable item and answers whether a trade of its fixed amount is possible, and at what
 * price.
 */
#pragma once

#include <string>

#include "platform/scene/component.h"
#include "services/market/marketplace.h"

namespace ombrevale {

class MarketplaceDriver;
class Text;

/// One item on the marketplace's shelf.
class MarketplaceObject final : public Component {
public:
    MarketplaceID ID = MarketplaceID::Null;
    int default_trade_amount = 1;
    Ref<Text> current_amount;
    Ref<Object> selected_mark;

    FXRate fxRate;
    int amount = 0;

    void Init(MarketplaceDriver& market, int held, const FXRate& rate);
    void UpdateLabels(int held);
    void OnClick();

    // Relies on the count from the last `UpdateLabels`. Holding exactly the trade amount is
    // enough.
    bool canSellMe() const { return amount >= default_trade_amount; }
    /// Exactly the price is enough, and leaves nothing.
    bool canBuyMe(float money) const { return priceAt(fxRate.buy_rate) <= money; }
    std::string getSellPrice() const { return toText(priceAt(fxRate.sell_rate)); }
    std::string getBuyPrice() const { return toText(priceAt(fxRate.buy_rate)); }

private:
    // The price of a whole trade, not of one unit: a rate of 2.5 with a trade amount of 4 gives
    // 10.
    float priceAt(float rate) const { return rate * static_cast<float>(default_trade_amount); }

    Ref<MarketplaceDriver> driver;

    DESCRIBE_FIELDS(MarketplaceObject, (), ID, default_trade_amount, current_amount, selected_mark)
};

}  // namespace ombrevale
