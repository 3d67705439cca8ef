/*
 * Routes the constructors here through the one that takes strength and chance, so that `absolute`
 * is derived from the type in one place.
 */
#include "stats/wishes/wish.h"

#include "flow/util/get.h"

namespace ombrevale {

Wish::Wish(std::string_view type_name) : Wish(Get::WishTypeFromString(type_name), 0.0f) {}

Wish::Wish(WishType wish_type, float chance) : Wish(wish_type, 1.0f, chance) {}

Wish::Wish(WishType wish_type, float wish_strength, float chance)
    : type(wish_type), strength(wish_strength), percent(chance) {
    setAbs();
}

Wish::Wish(WishType wish_type, float wish_strength, std::string wish_name) : Wish(wish_type, wish_strength, 0.0f) {
    name = std::move(wish_name);
}

// Call it again after changing `type`, since the flag does not follow by itself.
void Wish::setAbs() {
    absolute = type != WishType::MoreXP && type != WishType::MoreDamage && type != WishType::MoreDreams;
}

}  // namespace ombrevale
