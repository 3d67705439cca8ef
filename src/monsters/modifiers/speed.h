#pragma once

#include "monsters/modifiers/modifier.h"
#include "stats/effect_sub_type.h"

namespace ombrevale {

class AI;

/// A slow or a freeze: holds a monster back for a time, then lets it gather speed again.
class Speed final : public Modifier {
public:
    /// Answers the experience that it earns. A second slow replaces the first.
    float Init(HitMe& monster, SkillValues stats, EffectSubType sub_type);
    void SafeDisable() override { ReturnToNormal(); }

private:
    void YesUpdate() override;
    void onDisable() override { ReturnToNormal(); }
    void ReturnToNormal();

    // The clock that every step reads comes first, beside the base's fields.
    float my_time = 0;
    float lifetime = 0;
    float time_to_normal = 0;
    Ref<AI> my_ai;
};

}  // namespace ombrevale
