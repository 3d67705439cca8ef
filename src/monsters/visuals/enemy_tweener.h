#pragma once

#include <vector>

#include "screens/motion/soft_tweener.h"

namespace ombrevale {

class HitMe;

/// Switches a monster's idle motion between its normal form and that of being knocked about.
class EnemyTweener final : public Component {
public:
    Ref<SoftTweener> tweener;
    Ref<HitMe> my_hitme;
    SoftTweenerPreset normalTweenType = SoftTweenerPreset::Null;
    SoftTweenerPreset hurtTweenType = SoftTweenerPreset::Null;
    std::vector<Ref<SoftTweener>> secondary_tweeners;  ///< Parts that a butterfly does not have.

    void setHurtState(bool hurt);
    void setType(SoftTweenerPreset type);

private:
    void onEnable() override { setHurtState(false); }

    DESCRIBE_FIELDS(EnemyTweener, (), tweener, my_hitme, normalTweenType, hurtTweenType, secondary_tweeners)
};

}  // namespace ombrevale
