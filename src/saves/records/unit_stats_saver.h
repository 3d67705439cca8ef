#pragma once

#include <array>
#include <string>

#include "platform/data/describe.h"
#include "stats/toy_id.h"

namespace ombrevale {

/// A tower kind's unlock and level cap, as saved.
struct unitStatsSaver {
    std::string name;
    bool is_unlocked = false;
    ToyID toy_id;
    int max_lvl = 0;

    int getMaxLvl() const { return max_lvl; }
    void setMaxLvl(int level) { max_lvl = level; }
    /// 0 for the same kind and 1 for any other.
    int CompareTo(const ToyID& kind) const { return toy_id.CompareTo(kind); }

    static constexpr std::array field_aliases{FieldAlias{"isUnlocked", "is_unlocked"}};
    DESCRIBE_FIELDS(unitStatsSaver, (), name, is_unlocked, toy_id, max_lvl)
};

}  // namespace ombrevale
