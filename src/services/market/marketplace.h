#pragma once

#include "content/catalogues/marketplace_id.h"

namespace ombrevale {

/// The score points that one of an item costs, and those it fetches.
struct FXRate {
    MarketplaceID type = MarketplaceID::Null;
    float buy_rate = 0;
    float sell_rate = 0;
};

/// The marketplace's price list.
namespace Marketplace {

/// Null for what is not traded.
const FXRate* getFXRate(MarketplaceID id);

}  // namespace Marketplace
}  // namespace ombrevale
