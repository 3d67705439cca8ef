#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "stats/effect_type.h"

namespace ombrevale {

class Arrow;

/// The blast of an explosive arrow, which hurts every monster near the hit and knocks it away from the tower.
class Effect_Explosion final : public Component {
public:
    EffectType type = EffectType::Force;  ///< Anything else is a dud.
    float strength = 0;                   ///< Of the knock-back.
    float radius = 0;
    Ref<Arrow> arrow;

    /// Arms it for a flight from this point, which its victims are knocked away from.
    void setOrigin(Vec2 origin);
    /// Disarms it until the next flight.
    void DisableMe() { setEnabled(false); }
    /// Takes its strength and radius from a skill.
    void InitMe(const std::vector<float>& stats);
    /// Blasts, and ends the arrow.
    void Explode();

private:
    void Boom();
    void GetVictims();

    Vec2 from;

    DESCRIBE_FIELDS(Effect_Explosion, (), type, strength, radius, arrow)
};

}  // namespace ombrevale
