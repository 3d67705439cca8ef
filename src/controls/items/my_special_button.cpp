/*
 * Drives one special skill from its button. A tap toggles the selection, and SetSelectedToy
 * carries the change to the inventory's marker, the info box and the skill itself. The dial is
 * redrawn when its whole second changes; methods that alter the button's state set the remembered
 * second to stale_dial, so that the next setTime with time left draws again.
 */
#include "controls/items/my_special_button.h"

#include "content/catalogues/asset_visual_store.h"
#include "controls/items/info_box.h"
#include "controls/widget_parts.h"
#include "flow/peripheral.h"
#include "flow/util/get.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "stats/my_float.h"
#include "stats/skills/skill_master.h"
#include "stats/skills/special_skill.h"
#include "stats/skills/stat_bit.h"
#include "stats/wishes/inventory.h"

namespace ombrevale {

void MySpecialButton::OnInput() {
    if (!enabled()) {
        playClick(ClickType::Error);
        return;
    }
    blip();
    // onSelected ignores a selection with this button's own kind and name, so the state toggled
    // below is still the one from before the tap.
    Peripheral::ClearAll(SelectedType::InteractiveSkill, object().name);
    playClick(selected ? ClickType::Cancel : ClickType::Success);
    SetSelectedToy(!selected);

    const std::vector<MyFloat> details = my_special->skill->getDetailStats();
    onButtonClicked(enumName(my_special->skill->effect_type), details.empty() ? "" : details.front().toString());
}

void MySpecialButton::DoStuff() {
    if (!my_special->skill) return;
    current_timer_ = stale_dial;
    Peripheral::Instance->my_skillmaster->ActivateSkill(my_special->skill->effect_type);
}

void MySpecialButton::SetSelectedToy(bool set) {
    // Stops repeated calls, so deselecting an idle button does not clear a marker that now belongs
    // to another one.
    if (set == selected) return;
    Peripheral::Instance->my_inventory->setSelectedObject(set ? my_button.get() : nullptr);
    selected = set;
    setShown(info_box, set);
    my_special->ActivateSkill(set);
    current_timer_ = stale_dial;
}

void MySpecialButton::SetInteractable(bool set) {
    ItemButton::SetInteractable(set);
    current_timer_ = stale_dial;
}

void MySpecialButton::SetButtonInteractable(bool set) {
    if (my_button) my_button->interactable = set;
    if (!set) setShown(info_box, false);
    dropSelection();
    if (Peripheral::Instance) Peripheral::Instance->my_skillmaster->setSelectedObject(nullptr, object().name);
    current_timer_ = stale_dial;
}

void MySpecialButton::CancelButton() {
    setShown(info_box, false);
    dropSelection();
}

void MySpecialButton::dropSelection() {
    // Arming put the inventory's marker here, and it would stay on a skill that is no longer armed.
    if (selected) Peripheral::Instance->my_inventory->setSelectedObject(nullptr);
    // Set directly, because SetSelectedToy(false) would also call ActivateSkill(false) on the
    // skill.
    selected = false;
}

void MySpecialButton::setTime(float to, float max) {
    // Times of 4.8 and 4.2 both round up to 5, so the second draws nothing; 3.9 gives 4 and
    // redraws.
    if (ceilToInt(to) == current_timer_) return;
    current_timer_ = ceilToInt(to);
    if (AssetVisualStore::Instance) AssetVisualStore::Instance->setTime(timer_image, to, max, Get::iPhone());
}

void MySpecialButton::SetSkill() {
    const StatBit& skill = *my_special->skill;
    setTime(my_special->remaining_time, skill.getRechargeTime());
    // Marked stale again after drawing, so the next update redraws even within the same second.
    current_timer_ = stale_dial;
    if (!Get::isCastleSkill(skill.effect_type)) {
        fillInfoBox(info_box, object(), skill.getCompactDescription(LabelName::Null));
    }
}

}  // namespace ombrevale
