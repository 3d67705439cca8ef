#pragma once

#include <memory>

#include "platform/scene/component.h"

namespace ombrevale {

class Body;
class Firearm;
class HitMe;
class LineRenderer;
class ParticleSystem;
class StatSum;

/// The Laser skill: a beam that hurts one monster in small ticks until it dies or leaves the range.
class Laser final : public Component {
public:
    Ref<Firearm> firearm;
    Ref<LineRenderer> line_renderer;

    Ref<Object> myTarget;

    void initStats(Firearm& weapon);
    /// A night tower's beam uses ammunition once in every reload time.
    void retime(float reload) { ammo_frequency = reload; }
    /// Dresses the beam, and takes the glows from their pools.
    void initLaser();
    void SetTarget(Object* target);
    void NullTarget();
    /// Draws the beam back into the tower.
    void ResetLaser();

private:
    void update() override;
    void onDisable() override;

    bool targetIsLost() const;
    void DrawLaser();
    void hurtTarget();
    void setGlows(bool set);

    std::shared_ptr<StatSum> statsum;
    Ref<Body> targetBody;
    Ref<HitMe> target_monster_;
    int target_life_ = 0;
    float TIME = 0;  ///< Seconds on the present target.
    float ammo_frequency = 0;
    float next_ammo_time = 0;
    float next_damage_time = 0;
    Ref<ParticleSystem> target_glow;
    Ref<ParticleSystem> tower_glow;

    DESCRIBE_FIELDS(Laser, (), firearm, line_renderer)
};

}  // namespace ombrevale
