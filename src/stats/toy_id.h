#pragma once

#include <string>

#include "platform/data/describe.h"
#include "stats/rune_type.h"
#include "towers/toy_type.h"

namespace ombrevale {

/// The key of a tower kind.
struct ToyID {
    RuneType rune_type = RuneType::Sensible;
    ToyType toy_type = ToyType::Hero;

    bool operator==(const ToyID&) const = default;

    [[nodiscard]] bool isNull() const { return rune_type == RuneType::Null || toy_type == ToyType::Null; }
    void setNull() { *this = {RuneType::Null, ToyType::Null}; }
    /// For example "Hero_Sensible".
    [[nodiscard]] std::string toString() const;

    /// 0 for the same kind and 1 for any other: an equality test, not an order.
    [[nodiscard]] int CompareTo(const ToyID& other) const { return *this == other ? 0 : 1; }
    [[nodiscard]] int CompareTo(RuneType rune, ToyType toy) const { return CompareTo({rune, toy}); }
    [[nodiscard]] ToyID DeepClone() const { return *this; }

    DESCRIBE_FIELDS(ToyID, (), rune_type, toy_type)
};

}  // namespace ombrevale
