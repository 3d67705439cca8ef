/*
 * Routes requests about special skills, addressed by effect type, to the slot of that type, and
 * keeps the list of chosen types in step with the slots' own flags. Learned skills come in through
 * SetSkill; choices go through choose and drop, which change in_inventory first and tell the slot
 * second. A cast runs from ActivateSkill, which arms the slot, to UseSkill, which starts the
 * recharge, or to CancelSkill. Selection events arrive between onEnable and onDisable and can hide
 * the shared marker.
 */
#include "stats/skills/skill_master.h"

#include <algorithm>

#include "controls/buttons/clear_background.h"
#include "controls/items/my_special_button.h"
#include "controls/selection_events.h"
#include "flow/noisemaker.h"
#include "flow/util/get.h"
#include "platform/widgets/button.h"
#include "saves/records/special_skill_saver.h"
#include "screens/layout/generic_panel.h"
#include "stats/skills/special_skill.h"
#include "stats/skills/stat_bit.h"
#include "towers/skills/totems.h"

namespace ombrevale {

namespace {

void playCastSound(const SpecialSkill& slot) {
    constexpr int frost_duration = 2;
    if (!Noisemaker::Instance) return;
    switch (slot.type) {
        case EffectType::Teleport:
        case EffectType::Plague:
        case EffectType::Meteor: Noisemaker::Instance->Play(enumName(slot.type)); break;
        case EffectType::Frost:
            // Frost alone passes a number with its name, entry 2 of its detail vector; `at` throws
            // if the vector has fewer than three entries.
            Noisemaker::Instance->Play(enumName(slot.type), slot.skill->getStats().at(frost_duration));
            break;
        default: Noisemaker::Instance->Play("use_special_skill"); break;
    }
}

}  // namespace

void SkillMaster::onEnable() {
    hearSelections(this);
    ClearBackground::onSelected.subscribe(this, &SkillMaster::onSelected);
}

void SkillMaster::onDisable() {
    stopHearingSelections(this);
    ClearBackground::onSelected.unsubscribe(this);
}

Ref<SpecialSkill> SkillMaster::_getSkill(EffectType type) const {
    const auto slot = std::ranges::find_if(skills, [type](const SpecialSkill* each) { return each->type == type; });
    return slot != skills.end() ? *slot : Ref<SpecialSkill>();
}

void SkillMaster::SetSkill(std::shared_ptr<StatBit> statbit) {
    // The type is read before the move into setSkill empties `statbit`; from then on the skill is
    // reached through `slot->skill`.
    const Ref<SpecialSkill> slot = _getSkill(statbit->effect_type);
    if (!slot || !statbit->hasStat()) return;
    slot->setSkill(std::move(statbit));
    // Mines must be known before any cast, since a save can bring some back.
    if (auto* mines = dynamic_cast<Totems*>(slot->my_interactable.get())) mines->DefineBasics(*slot->skill);
    if (!slot->button) return;

    slot->button->SetSkill();
    updatePanel();
    if (!Get::isCastleSkill(slot->type) || !CheckSkill(slot->type)) return;
    // Reached only by a castle skill that is already chosen. The flag is cleared before the click,
    // so that OnClick starts from an unselected button.
    slot->button->selected = false;
    if (slot->type == EffectType::Architect) slot->button->OnClick();
}

void SkillMaster::setInventory(const SpecialSkillSaver& saver, bool set) {
    if (set) {
        choose(saver.type, saver.remaining_time);
    } else {
        drop(saver.type);
    }
}

void SkillMaster::setInventory(EffectType type, bool set) {
    setInventory(SpecialSkillSaver{type, 0}, set);
}

void SkillMaster::choose(EffectType type, float remaining_time) {
    const Ref<SpecialSkill> slot = _getSkill(type);
    if (!slot) return;
    // The time is written even when the type is already chosen or the roster is full, so a time of
    // 0 clears a running recharge. With max_toy_skills at 4, a fifth type gets its time but no
    // place.
    slot->SetRemainingTime(remaining_time);
    if (CheckSkill(type) || inventoryFull()) return;
    in_inventory.push_back(type);
    slot->setInInventory(true);
}

void SkillMaster::drop(EffectType type) {
    if (!CheckSkill(type)) return;
    removeFromIntentory(type);
    // choose adds only types that have a slot, so the lookup is used without a check.
    _getSkill(type)->setInInventory(false);
}

void SkillMaster::resetInventory() {
    // Walks the slots rather than in_inventory, because drop erases from that list and would upset
    // a loop over it.
    for (const SpecialSkill* slot : skills) drop(slot->type);
}

std::vector<SpecialSkillSaver> SkillMaster::getInventory() const {
    std::vector<SpecialSkillSaver> chosen;
    // Keeps the order of choosing, so feeding the records to setInventory on an empty roster
    // brings back the same order and recharge times.
    for (const EffectType type : in_inventory) chosen.push_back({type, _getSkill(type)->remaining_time});
    return chosen;
}

bool SkillMaster::CheckSkill(EffectType type) const {
    return std::ranges::find(in_inventory, type) != in_inventory.end();
}

void SkillMaster::DisableSkill(EffectType type) {
    if (!_getSkill(type)) return;
    updatePanel();
    drop(type);
    Noisemaker::clickIfPresent(ClickType::Cancel);
}

void SkillMaster::ActivateSkill(EffectType type) {
    const Ref<SpecialSkill> slot = _getSkill(type);
    Noisemaker::clickIfPresent(slot ? ClickType::Action : ClickType::Error);
    if (!slot) return;
    slot->ActivateSkill(true);
    choose(type, 0);
}

void SkillMaster::UseSkill(EffectType type) {
    const Ref<SpecialSkill> slot = _getSkill(type);
    if (!slot) {
        Noisemaker::clickIfPresent(ClickType::Error);
        return;
    }
    playCastSound(*slot);
    slot->UseSkill();
}

void SkillMaster::CancelSkill(EffectType type) {
    Noisemaker::clickIfPresent(ClickType::Error);
    if (const Ref<SpecialSkill> slot = _getSkill(type)) slot->CancelSkill();
}

void SkillMaster::resetSkills() {
    for (SpecialSkill* slot : skills) slot->Reset();
}

void SkillMaster::SimulateSkill(const std::vector<Vec2>& positions, EffectType type) {
    if (const Ref<SpecialSkill> slot = _getSkill(type)) slot->Simulate(positions);
}

void SkillMaster::onSelected(SelectedType type, const std::string& name) {
    // A selected interactive skill is passed over, so that its own event does not hide the marker.
    if (type != SelectedType::InteractiveSkill) setSelectedObject(nullptr, name);
}

void SkillMaster::setSelectedObject(Button* button, const std::string& name) {
    if (!selected_item_image) return;
    if (button) {
        selected_item_image->setParent(&button->object(), false);
        selected_item_image->setLocalPosition(Vec3{});
        selected_item_image->setActive(true);
        return;
    }
    // The marker hangs under a button, so its grandparent is the object whose name is compared. If
    // that object is called "Frost", an empty name or "Frost" hides the marker, while "Meteor"
    // leaves it.
    const Ref<Object> control = selected_item_image->parent();
    const Ref<Object> owner = control ? control->parent() : nullptr;
    if (name.empty() || (owner && owner->name == name)) selected_item_image->setActive(false);
}

void SkillMaster::updatePanel() {
    if (my_panel) my_panel->RequireUpdate();
}

}  // namespace ombrevale
