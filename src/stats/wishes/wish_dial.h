#pragma once

#include "platform/data/describe.h"
#include "stats/wish_type.h"

namespace ombrevale {

/// A tally of one kind of wish: a level's quota with its drop-chance factor, or what the player has gained.
struct WishDial {
    WishType type = WishType::Null;
    int count = 0;
    float adjustment = 0;

    /// 0 for the same kind of wish and 1 for any other.
    [[nodiscard]] int CompareTo(const WishDial& other) const { return type == other.type ? 0 : 1; }
    [[nodiscard]] WishDial DeepClone() const { return *this; }

    DESCRIBE_FIELDS(WishDial, (), type, count, adjustment)
};

}  // namespace ombrevale
