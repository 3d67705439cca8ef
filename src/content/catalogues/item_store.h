#pragma once

#include <string>

#include "content/catalogues/marketplace_id.h"
#include "stats/wish_type.h"

/// The item catalogue: what potions do, and the texts of the marketplace.
namespace ombrevale::ItemStore {

/// The size of a wish's effect: a fraction for boosts and experience, points for health.
float getWishEffect(WishType type, float strength);
/// How many seconds the effect lasts.
float getTime(WishType type, float strength);

std::string getName(MarketplaceID id);
/// The name as it goes with a number: "1 Wish", "2 Wishes".
std::string getName(MarketplaceID id, int count);
std::string getDescription(MarketplaceID id);

}  // namespace ombrevale::ItemStore
