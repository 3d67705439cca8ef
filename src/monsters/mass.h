#pragma once

#include "monsters/modifiers/modifier.h"

namespace ombrevale {

class HitMe;
class HitMeStatusBar;
class RigidBody;

/// A monster's health, which is the mass of its body: the monster lives while it has at least half of it.
class Mass final : public Modifier {
public:
    Ref<HitMeStatusBar> my_status_bar;

    /// Takes the body's present mass as full health. The monster is told when it runs out.
    void Define(HitMe& monster, RigidBody& body, Vec3 status_bar_location);
    /// Places the health bar on the monster.
    void SetPosition(Vec3 status_bar_location);
    /// Applies a hit of [damage, regrowth delay], and answers the share of the living half that it removed.
    float Init(SkillValues stats);

    float getPercentMass() const;
    void setPercentMass(float percent);
    /// Changes full health, keeping the percentage.
    void setInitMass(float full);
    bool amIDead() const { return am_dead; }
    bool IsHurt() const { return getPercentMass() < 0.99f; }

private:
    void YesUpdate() override;
    /// A mass above full health is ignored.
    void UpdateMass(float value);

    Ref<HitMe> my_hitme;
    Ref<RigidBody> my_rigidbody;
    float init_mass = 1;
    float lifetime = 0;
    float my_time = 0;
    bool am_dead = false;

    DESCRIBE_FIELDS(Mass, (Modifier), my_status_bar)
};

}  // namespace ombrevale
