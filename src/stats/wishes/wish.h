#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/data/describe.h"
#include "stats/wish_type.h"

namespace ombrevale {

/// A wish: a monster's loot entry, a collectible, a stack of potions or the pool of the wish currency.
struct Wish {
    std::optional<std::string> name;
    WishType type = WishType::Sensible;
    float strength = 0;     ///< The potency of each potion, or the amount in the pool.
    int count = 0;          ///< The potions in a stack.
    float percent = 0;      ///< The drop chance of a loot entry, from 0 to 1.
    bool absolute = false;  ///< The effect is shown as a plain number rather than a percentage.
    float max_strength = 100;

    Wish() = default;
    /// A wish of strength 1 whose type is named in any letter case.
    explicit Wish(std::string_view type_name);
    /// A loot entry of strength 1. Mind that the number is the drop chance.
    Wish(WishType wish_type, float chance);
    Wish(WishType wish_type, float wish_strength, float chance);
    Wish(WishType wish_type, float wish_strength, std::string wish_name);

    void setName(std::string new_name) { name = std::move(new_name); }
    void setPercent(float chance) { percent = chance; }
    void addStrength(float amount) { strength += amount; }
    void setAbs();

    [[nodiscard]] Wish DeepClone() const { return *this; }

    static constexpr std::array field_aliases{FieldAlias{"Strength", "strength"}, FieldAlias{"Count", "count"}};
    DESCRIBE_FIELDS(Wish, (), name, type, strength, count, percent, absolute, max_strength)
};

}  // namespace ombrevale
