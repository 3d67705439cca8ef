/*
 * Moves a skill between the screen's driver and this slot, and tells the skill master about each
 * move. A tap on an empty slot takes the skill of the driver's selected button; a tap on a full
 * one disables its skill and clears the slot. The stored type decides which of the two happens, so
 * it is set last, once the skill has been handed over.
 */
#include "controls/items/my_selected_skill_button.h"

#include "controls/runes/level_list_toy_button_driver.h"
#include "controls/runes/toy_button.h"
#include "controls/widget_parts.h"
#include "flow/peripheral.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "screens/eagle_eyes.h"
#include "stats/runes/rune.h"
#include "stats/skills/skill_master.h"

namespace ombrevale {

void MySelectedSkillButton::OnClick() {
    if (!EagleEyes::blocks("MySelectedSkillButton", enumName(type))) SetSkill(true);
}

void MySelectedSkillButton::SetSkill(bool make_noise) {
    if (isEmpty()) {
        if (make_noise) playClick(ClickType::Action);
        SetSkill(my_driver->selected_button, true);
    } else {
        // Has to come before ShowEmpty, which resets the type to Null and would lose the skill to
        // disable.
        Peripheral::Instance->my_skillmaster->DisableSkill(type);
        ShowEmpty();
        if (make_noise) playClick(ClickType::Cancel);
    }
    my_driver->showAddButton();
}

void MySelectedSkillButton::SetSkill(const Toy_Button* b, bool check_inventory) {
    if (!b || !b->toy_rune) {
        ShowEmpty();
        return;
    }
    SkillMaster& roster = *Peripheral::Instance->my_skillmaster;
    const auto skill = b->toy_rune->getStatBit(b->effect_type);
    // Returning here leaves the slot's sprite and type as they were.
    if (!skill || (check_inventory && roster.CheckSkill(b->effect_type))) return;

    roster.SetSkill(skill);
    roster.setInventory(b->effect_type, true);
    _setSprite(b->my_button->get<Image>()->sprite);
    type = b->effect_type;
}

void MySelectedSkillButton::cancelSkill() {
    // An empty slot is skipped, because SetSkill(true) would fill it.
    if (!isEmpty()) SetSkill(true);
}

void MySelectedSkillButton::ShowEmpty() {
    _setSprite({});
    type = EffectType::Null;
}

void MySelectedSkillButton::_setSprite(const Sprite& s) {
    skill_sprite->color.a = 1;
    skill_sprite->sprite = s ? s : my_driver->empty_button_sprite;
    setShown(cancel_button, static_cast<bool>(s));
}

}  // namespace ombrevale
