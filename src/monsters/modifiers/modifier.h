#pragma once

#include <span>

#include "monsters/modifiers/enemy_tech.h"

namespace ombrevale {

class HitMe;

/// The numbers of a skill's detail vector.
using SkillValues = std::span<const float>;

/// Base of the timed effects on a monster: those that hits add, and the abilities that it is born with.
class Modifier : public EnemyTech {
public:
    bool is_active = false;
    bool is_special = false;  ///< Tells two modifiers of one kind apart, so that they can run side by side.

    /// Switching a running modifier off runs `SafeDisable` first; switching it on wakes its steps.
    void setActive(bool active);
    bool isActive() const final { return is_active; }

    /// What it does when its monster is killed.
    virtual void DisableAction() {}
    /// Undoes the effect.
    virtual void SafeDisable() {}

    DESCRIBE_FIELDS(Modifier, (), is_active)
};

/// Whether a chance from 0 to 1 comes up. No chance draws nothing.
bool rollChance(float chance);

}  // namespace ombrevale
