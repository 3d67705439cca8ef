/*
 * Picks a monster's idle motion by whether it is hurt, leaves that of a transformed monster alone,
 * and deactivates the tweener's object for Null.
 */
#include "monsters/visuals/enemy_tweener.h"

#include "monsters/hit_me.h"

namespace ombrevale {

void EnemyTweener::setHurtState(bool hurt) {
    if (!my_hitme->am_transformed) setType(hurt ? hurtTweenType : normalTweenType);
}

void EnemyTweener::setType(SoftTweenerPreset type) {
    tweener->object().setActive(type != SoftTweenerPreset::Null);
    if (type != SoftTweenerPreset::Null) tweener->changePresetType(type);
}

}  // namespace ombrevale
