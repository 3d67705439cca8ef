/*
 * Switches one interactable on or off according to its own `am_active`, arming it with a `StatBit`
 * built from the fields set on the component.
 */
#include "devtools/skill_trial.h"

#include "stats/skills/stat_bit.h"
#include "towers/skills/interactable.h"

namespace ombrevale {

void SkillTrial::Toggle() {
    if (my_interactable->am_active) {
        my_interactable->Deactivate();
    } else {
        my_interactable->Activate(StatBit({}, rune_type, skill, true, {}, 0, level, true));
    }
}

void SkillTrial::onDisable() {
    if (my_interactable) my_interactable->Reset();
}

}  // namespace ombrevale
