#include "towers/collectibles/regenerate_fake_button.h"

#include "controls/items/my_special_button.h"
#include "flow/peripheral.h"
#include "platform/widgets/button.h"
#include "stats/skills/special_skill.h"
#include "stats/skills/stat_bit.h"
#include "towers/skills/interactable.h"

namespace ombrevale {

void Regenerate_Fake_Button::onCreate() {
    Peripheral::onHealthChanged.subscribe(this, &Regenerate_Fake_Button::onHealthChanged);
}

void Regenerate_Fake_Button::onHealthChanged(float /*health*/, bool /*visual*/) {
    if (!button || !button->my_button->interactable || !button->my_special) return;
    const SpecialSkill& slot = *button->my_special;
    if (slot.my_interactable->am_active || !slot.skill || slot.skill->level <= 0) return;
    // The last healing left it selected, and a press would only let go of it.
    button->CancelButton();
    button->OnClick();
}

}  // namespace ombrevale
