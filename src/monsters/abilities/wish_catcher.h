#pragma once

#include <vector>

#include "monsters/modifiers/modifier.h"
#include "stats/wishes/wish.h"

namespace ombrevale {

/// Raises one monster's chances of dropping wishes for a time. It sits on the tower that casts it.
class WishCatcher final : public Modifier {
public:
    /// Answers the increase. While it runs it stays with its first monster, and only its clock restarts.
    float Init(HitMe& monster, SkillValues stats);
    void SafeDisable() override { ReturnToNormal(); }

private:
    void YesUpdate() override;
    void ReturnToNormal();
    void onDisable() override { setActive(false); }

    Ref<HitMe> my_hitme;
    int monster_life_ = 0;
    float lifetime = 0;
    float my_time = 0;
    std::vector<Wish> original_wish_list;
};

}  // namespace ombrevale
