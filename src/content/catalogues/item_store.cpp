/*
 * Turns a wish's type and strength into the size and length of its effect, and a marketplace item
 * into its localized name and description. The potion descriptions take their figures from
 * `getWishEffect` and `getTime` at strength 1, so a change to the factors here also changes the
 * text that the player reads.
 */
#include "content/catalogues/item_store.h"

#include <cmath>

#include "flow/util/show.h"
#include "platform/core/numbers.h"
#include "platform/data/enums.h"
#include "platform/data/terms.h"
#include "screens/texts/script_localization.h"

namespace ombrevale::ItemStore {

namespace {

namespace Words = ScriptLocalization;

constexpr float seconds_per_strength = 30;

// The effect at strength 1; a wish type without a case of its own gets 0.25.
float effectFactor(WishType type) {
    switch (type) {
        case WishType::Sensible:
        case WishType::MoreHealth: return 1;
        case WishType::MoreXP: return 0.5f;
        case WishType::MoreDamage: return 0.3f;
        default: return 0.25f;
    }
}

/// These terms count their placeholders from 1: the effect, then the duration.
std::string describePotion(Term description, WishType type) {
    const float effect = getWishEffect(type, 1);
    // Health is told in points and the rest in percent: at strength 1, `MoreXP` gives 0.5 and
    // shows 50, while `MoreHealth` gives 1 and shows 1.
    const float shown = type == WishType::MoreHealth ? effect : effect * 100;
    // The first entry only fills place 0, so that the effect lands on placeholder 1 and the
    // duration on 2.
    return Show::FixText(description(), {"<0>", Terms::number(shown), Terms::number(getTime(type, 1))});
}

}  // namespace

float getWishEffect(WishType type, float strength) {
    return effectFactor(type) * strength;
}

float getTime(WishType type, float strength) {
    // Health has no duration. Other wishes last whole seconds, rounded down: strength 0.25 gives
    // 7.5, hence 7.
    return type == WishType::MoreHealth ? 0 : std::floor(strength * seconds_per_strength);
}

std::string getName(MarketplaceID id) {
    switch (id) {
        case MarketplaceID::Dreams: return Words::Dreams();
        case MarketplaceID::ScorePoint: return Words::Scorepoints();
        case MarketplaceID::Sensible: return Words::Wishes();
        case MarketplaceID::MoreXP: return Words::Wisdom_Rune();
        case MarketplaceID::MoreDamage: return Words::Courage_Rune();
        case MarketplaceID::MoreHealth: return Words::Heart_Rune();
        case MarketplaceID::MoreDreams: return Words::Harvest_Rune();
        default: return {};
    }
}

std::string getName(MarketplaceID id, int count) {
    // Just a count of exactly 1 takes the singular key, so 0 reads as many. An item without such a
    // term falls back on its plain name.
    const std::string key = enumName(id) + (count == 1 ? " - One" : " - Many");
    return Terms::has(key) ? Terms::get(key) : getName(id);
}

std::string getDescription(MarketplaceID id) {
    switch (id) {
        case MarketplaceID::Dreams: return Words::Dreams___Description();
        case MarketplaceID::ScorePoint: return Words::Scorepoints();
        case MarketplaceID::Sensible: return Words::Wishes___Description();
        case MarketplaceID::MoreXP: return describePotion(Words::Wisdom_Rune___Description, WishType::MoreXP);
        case MarketplaceID::MoreDamage: return describePotion(Words::Courage_Rune___Description, WishType::MoreDamage);
        case MarketplaceID::MoreHealth: return describePotion(Words::Heart_Rune___Description, WishType::MoreHealth);
        case MarketplaceID::MoreDreams: return describePotion(Words::Harvest_Rune___Description, WishType::MoreDreams);
        default: return {};
    }
}

}  // namespace ombrevale::ItemStore
