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

    /// Takes its strength and radius from a skill.
    void InitMe(const std::vector<float>& stats);
    /// Blasts, and ends the arrow.
    void Explode();

private:
    void GetVictims();

    DESCRIBE_FIELDS(Effect_Explosion, (), type, strength, radius, arrow)
};

}  // namespace ombrevale
