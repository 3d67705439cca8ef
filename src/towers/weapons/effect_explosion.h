#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "stats/effect_type.h"

namespace ombrevale {

class Arrow;

/// The blast of an explosive arrow, which hurts and knocks back every monster near the hit.
class Effect_Explosion final : public Component {
public:
    EffectType type = EffectType::Force;  ///< Anything else is a dud.
    float strength = 0;                   ///< Of the knock-back.
    float radius = 0;
    Vec2 from;  ///< The point that it pushes away from.
    Ref<Arrow> arrow;

    /// Takes its strength and radius from a skill, and pushes away from the tower.
    void InitMe(const std::vector<float>& stats);
    /// Blasts, and ends the arrow.
    void Explode();

private:
    void GetVictims();

    DESCRIBE_FIELDS(Effect_Explosion, (), type, strength, radius, from, arrow)
};

}  // namespace ombrevale
