/*
 * Holds the fixed price table and finds an item's row by its id.
 */
#include "services/market/marketplace.h"

#include "platform/core/log.h"

namespace ombrevale {
namespace {

// clang-format off
constexpr FXRate rates[] = {
    // item                     buy  sell
    {MarketplaceID::Sensible,     3,    2},
    {MarketplaceID::MoreHealth,  10,    7},
    {MarketplaceID::MoreXP,       3,    2},
    {MarketplaceID::MoreDamage,   3,    2},
    {MarketplaceID::MoreDreams,   3,    2},
};
// clang-format on

}  // namespace

const FXRate* Marketplace::getFXRate(MarketplaceID id) {
    for (const FXRate& rate : rates) {
        // The row lies in a static table, so callers may keep the pointer. Ten MoreHealth cost 100
        // points here and fetch 70.
        if (rate.type == id) return &rate;
    }
    Log::error("Tryin to get an exchange rate for an undefined type " + enumName(id) + "\n");
    return nullptr;
}

}  // namespace ombrevale
