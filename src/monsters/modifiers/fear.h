#pragma once

#include <string>

#include "monsters/modifiers/modifier.h"
#include "towers/weapons/zone_handle.h"

namespace ombrevale {

/// Sends a monster running back to the start of its path for a time.
class Fear final : public Modifier {
public:
    std::string lava_name = "Wishes/fear_lava";

    /// Answers the resistance to fear that the monster gains.
    float Init(HitMe& monster, SkillValues stats);
    void SafeDisable() override;

private:
    void YesUpdate() override;
    void CauseMassPanic(SkillValues stats);

    Ref<HitMe> my_hitme;
    Ref<Object> finish;  ///< Where it was going.
    float my_time = 0;
    float lifetime = 0;
    ZoneHandle my_lava;
};

}  // namespace ombrevale
