#pragma once

#include "monsters/modifiers/modifier.h"

namespace ombrevale {

/// Lowers all of a monster's defenses for a time. Several weakenings multiply.
class Weaken final : public Modifier {
public:
    /// Answers the experience that it earns.
    float Init(HitMe& monster, SkillValues stats);
    /// Works the monster's defenses out from all its running weakenings.
    void setDefenses();
    void SafeDisable() override { ReturnToNormal(); }

private:
    void YesUpdate() override;
    void ReturnToNormal();

    Ref<HitMe> my_hitme;
    float lifetime = 0;
    float my_time = 0;
    float by = 1;  ///< The share of its strength that each defense keeps.
};

}  // namespace ombrevale
