#pragma once

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

#include "monsters/hit_me.h"

namespace ombrevale {

/// Holds the skills of an attack on the whole field, ready for a wish that would cast it.
class GlobalAttack final : public Component {
public:
    std::shared_ptr<StatSum> my_stats;
    bool am_enabled = true;

    void Init(std::shared_ptr<StatSum> stats) {
        my_stats = std::move(stats);
        TurnMeOn();
    }
    void TurnMeOn() { am_enabled = true; }

    /// Whether one of the monsters bears that name.
    static bool _contains(const std::vector<Ref<HitMe>>& monsters, std::string_view name) {
        return std::ranges::any_of(monsters, [name](const HitMe* each) { return each && each->object().name == name; });
    }
};

}  // namespace ombrevale
