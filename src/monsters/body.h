#pragma once

#include <string>

#include "platform/core/event.h"
#include "platform/scene/component.h"
#include "stats/effect_type.h"
#include "towers/arrow_type.h"

namespace ombrevale {

class Firearm;
class HitMe;
class StatSum;

/// A monster's hit box: turns shots and beams into hits, and hides the monster under overpasses.
class Body final : public Component {
public:
    /// After each shot that hits, with the experience it earned.
    static inline Event<float, Vec3> onXpAdded;
    /// After each hit of a Fast arrow, with the monster's label.
    static inline Event<Vec3, const std::string&> onCheckCastleDistance;

    Ref<HitMe> my_hitme;

    /// A shot's contact.
    void DoTheThing(Collider& other);
    /// A tick of a laser.
    void DoTheThing(Firearm* firearm, const StatSum& stats);
    /// The effect that a kind of arrow stands for.
    static EffectType EffectTypeOverride(ArrowType arrow);

    bool amHidden() const { return am_hidden; }
    /// A shield switches it off.
    void AmActive(bool active) { is_active = active; }
    bool takesHits() const { return is_active && !amHidden(); }

private:
    void onCreate() override;
    void onEnable() override;
    void onCollisionEnter(const Contact& contact) override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    bool hidesUnder(const Collider& other) const;

    bool is_active = true;
    int defaultLayer = -1;
    bool am_hidden = false;

    DESCRIBE_FIELDS(Body, (), my_hitme)
};

}  // namespace ombrevale
