#pragma once

#include <memory>
#include <vector>

#include "stats/effect_type.h"
#include "stats/rune_type.h"
#include "stats/skills/stat_bit.h"

namespace ombrevale {

/// A bundle of skills that act together: those of a rune, or those that a shot, cloud or zone carries.
///
/// A rune's own bundles share its skills; the copying operations give bundles with skills of their own.
class StatSum {
public:
    /// What `getRange` answers for a bundle without a Range skill.
    static constexpr float no_range = -2;

    int level = 0;
    float xp = 0;
    int towerID = 0;  ///< The instance identifier of the tower that fired the bundle.
    std::vector<std::shared_ptr<StatBit>> stats;
    RuneType runetype = RuneType::Sensible;
    float factor = 1;  ///< Scales the damage of a hit.

    StatSum() = default;
    StatSum(int rune_level, float rune_xp, std::vector<std::shared_ptr<StatBit>> skills, RuneType type);

    /// The first skill of a type, or null.
    [[nodiscard]] std::shared_ptr<StatBit> GetStatBit(EffectType type) const;

    [[nodiscard]] float getRange() const;
    /// `basic` leaves out the delay that Focus and Diffuse add.
    [[nodiscard]] float getReloadTime(bool basic = true) const;
    [[nodiscard]] float getPrimary() const;
    /// The primary skill's numbers for one hit; empty for a rune type without a primary skill.
    [[nodiscard]] HitNumbers getModifiedPrimaryStats(float defense) const;

    // None of the copies carries `factor` or `towerID`.

    [[nodiscard]] std::shared_ptr<StatSum> clone() const;
    [[nodiscard]] std::shared_ptr<StatSum> getSubStatSum(EffectType type) const;
    [[nodiscard]] std::shared_ptr<StatSum> cloneAndRemoveStat(EffectType type) const;
};

}  // namespace ombrevale
