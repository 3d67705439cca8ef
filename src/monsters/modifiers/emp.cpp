/*
 * Disrupts each ability for the given seconds unless it is already disabled for as long; times
 * replace each other and never add up.
 */
#include "monsters/modifiers/emp.h"

namespace ombrevale {

void EMP::Init(SkillValues stats, const std::vector<Ref<Modifier>>& enemy_tech, bool foil) {
    const float seconds = stats[foil ? 0 : 2];
    for (const Ref<Modifier>& tech : enemy_tech) {
        if (seconds > 0 && seconds > tech->disabled_timer) tech->Disrupt(seconds);
    }
}

}  // namespace ombrevale
