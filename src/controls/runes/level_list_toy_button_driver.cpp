/*
 * Runs the screen on which hero skills are bought, reset and picked between levels. SetParent
 * opens it without a tower: it gives each button of the page its hero's rune, then refreshes the
 * labels and the row of chosen slots. From there the work goes through setSelectedButton, which
 * decides from the selected skill which controls are shown. Upgrading and resetting change the
 * rune first, then redraw the labels and select again, so that the controls follow the new level.
 * The roster in Peripheral holds the chosen skills, and the slots are filled from it.
 */
#include "controls/runes/level_list_toy_button_driver.h"

#include "controls/items/my_selected_skill_button.h"
#include "controls/runes/toy_button.h"
#include "controls/widget_parts.h"
#include "flow/central.h"
#include "flow/peripheral.h"
#include "platform/core/log.h"
#include "platform/core/strings.h"
#include "screens/labels/my_label.h"
#include "screens/labels/my_text.h"
#include "screens/texts/get_text.h"
#include "screens/texts/script_localization.h"
#include "stats/runes/rune.h"
#include "stats/skills/skill_master.h"
#include "stats/skills/stat_bit.h"
#include "towers/building.h"
#include "towers/toy.h"

namespace ombrevale {

namespace {

SkillMaster& roster() {
    return *Peripheral::Instance->my_skillmaster;
}

}  // namespace

Rune* LevelList_Toy_Button_Driver::getCheckRune(const Toy_Button& button) const {
    return button.toy_rune.get();
}

Rune* LevelList_Toy_Button_Driver::getCheckRune(const MyLabel& label) const {
    return Central::Instance->getHeroRune(label.runetype).get();
}

// A button whose rune is missing or of type Null counts as no selection, so callers need to test
// just one pointer.
Rune* LevelList_Toy_Button_Driver::selectedRune() const {
    Rune* rune = selected_button ? selected_button->toy_rune.get() : nullptr;
    return rune && rune->runetype != RuneType::Null ? rune : nullptr;
}

void LevelList_Toy_Button_Driver::Init() {
    Global_Toy_Button_Driver::Init();
    setText(EffectType::Null, nullptr, true);
    setShown(upgrade_button, false);
    setShown(confirm_sell_panel, false);
}

void LevelList_Toy_Button_Driver::SetParent(Toy* /*p*/) {
    if (page().button_map.empty()) Init();
    parent = nullptr;
    SetDriver(RuneType::Special);
    // The runes must be on the buttons before the steps below: getCheckRune answers with toy_rune,
    // and UpdatePassiveLabels reads it through each label's button.
    for (const Ref<Toy_Button>& button : page().buttons) {
        button->toy_rune = Central::Instance->getHeroRune(button->rune_type);
    }
    Global_Toy_Button_Driver::SetParent(nullptr);
    UpdatePassiveLabels();
    fillSlots();
    setSelectedButton(nullptr);
}

// Walks the page in button order, not in the order of choosing, and moves to the next slot only
// after filling one. If the second and fifth buttons are in the roster, they take the first and
// second slots. Skills beyond the last slot are not displayed.
void LevelList_Toy_Button_Driver::fillSlots() {
    for (const Ref<MySelectedSkillButton>& slot : chosen_skills) slot->ShowEmpty();
    auto slot = chosen_skills.begin();
    for (const Ref<Toy_Button>& button : page().buttons) {
        if (slot == chosen_skills.end()) break;
        if (!roster().CheckSkill(button->effect_type)) continue;
        (*slot)->SetSkill(button, false);
        setShown(*slot++, true);
    }
}

// The slots are emptied but the roster is not told to disable anything, unlike in resetSkills, so
// the choice can be read back by fillSlots at the next opening.
void LevelList_Toy_Button_Driver::DisableMe() {
    selected_button = nullptr;
    for (const Ref<MySelectedSkillButton>& slot : chosen_skills) slot->ShowEmpty();
    Global_Toy_Button_Driver::DisableMe();
    setShown(confirm_sell_panel, false);
}

// Accepts null to clear the selection; the upgrade and reset buttons are then hidden, because
// selectedRune answers null. The member is assigned before selectedRune is called, since that
// reads it.
void LevelList_Toy_Button_Driver::setSelectedButton(Toy_Button* b) {
    Global_Toy_Button_Driver::setSelectedButton(b);
    selected_button = b;
    Rune* rune = selectedRune();
    const EffectType type = getSelectedEffectType();
    setText(type, rune, true);
    setShown(upgrade_button, rune && rune->CanUpgrade(type, RuneType::Sensible) == StateType::Yes);
    setShown(reset_button, rune && rune->getLevel(type) > 0);
    showAddButton();
}

// A skill can be added when the roster has room, does not hold it yet, and the skill has been
// bought to a level other than 0.
bool LevelList_Toy_Button_Driver::canSelectSkill() const {
    const Rune* rune = selectedRune();
    const EffectType type = getSelectedEffectType();
    if (!rune || roster().inventoryFull() || roster().CheckSkill(type)) return false;
    const auto skill = rune->getStat(type);
    return skill && skill->level != 0;
}

void LevelList_Toy_Button_Driver::showAddButton() {
    setShown(add_button, canSelectSkill());
}

// The tower's sprite is touched only when Upgrade answers more than zero. The labels and the
// selection are refreshed either way, which also updates the upgrade, reset and add buttons.
void LevelList_Toy_Button_Driver::upgradeSelected() {
    Rune* rune = selectedRune();
    if (!rune) return;
    const Ref<Toy> tower = selected_button->toy_parent;
    if (rune->Upgrade(getSelectedEffectType(), true) > 0 && tower) tower->building->setHighlightedSprite();
    UpdatePassiveLabels();
    setSelectedButton(selected_button);
}

void LevelList_Toy_Button_Driver::ChooseSelectedSkill() {
    for (const Ref<MySelectedSkillButton>& slot : chosen_skills) {
        if (slot->isEmpty()) slot->SetSkill(true);
    }
}

void LevelList_Toy_Button_Driver::setConfirmSellPanel(bool set) {
    const Rune* rune = selectedRune();
    if (set && !selected_button) Log::error("Trying to turn on the confirm sell panel but no skill is selected!");
    // The question needs both the request and a usable rune; otherwise the panel is hidden and its
    // text left alone.
    setShown(confirm_sell_panel, set && rune);
    if (!set || !rune) return;

    const EffectType type = getSelectedEffectType();
    const std::string question = replaceAll(ScriptLocalization::Confirm_Sell_skills(), "<1>", GetText::getName(type));
    writeText(confirm_sell_text, replaceAll(question, "<2>", toText(rune->GetSkillResetCost(type))));
}

void LevelList_Toy_Button_Driver::resetSkills() {
    setShown(confirm_sell_panel, false);
    Rune* rune = selectedRune();
    if (!rune) return;

    const EffectType type = getSelectedEffectType();
    rune->resetSkills(type, true);
    UpdatePassiveLabels();
    for (const Ref<MySelectedSkillButton>& slot : chosen_skills) {
        // An empty slot has nothing to clear. A particular type clears only its own slot, while
        // Null lets every filled slot through to the next test, which spares skills that this rune
        // does not have.
        if (slot->isEmpty() || (type != EffectType::Null && slot->type != type)) continue;
        if (!rune->HasUpgrade(slot->type)) continue;
        roster().DisableSkill(slot->type);
        slot->ShowEmpty();
    }
    setSelectedButton(nullptr);
}

void LevelList_Toy_Button_Driver::UpdatePassiveLabels() {
    for (const Ref<MyLabel>& label : page().labels) {
        const auto* button = dynamic_cast<Toy_Button*>(label->ui_button.get());
        if (label->type != "info" || !button) continue;
        const Ref<MyText> level = label->getText(LabelName::Level);
        const Ref<MyText> price = label->getText(LabelName::UpgradeCost);
        if (!level && !price) return;

        Rune* rune = button->toy_rune.get();
        setInfoLabel(*label, rune);
        // A null skill also covers a missing rune, so testing skill is enough before rune is used
        // below.
        const auto skill = rune ? rune->getStat(label->effect_type) : nullptr;
        if (level) level->setText(skill && skill->level > 0 ? std::to_string(skill->level) : "");
        if (!price) continue;

        const StateType state = skill ? rune->CanUpgrade(label->effect_type) : StateType::No;
        price->setText(skill && skill->cost ? toText(skill->cost->amount) : "");
        price->setColor(state == StateType::NoResources ? unaffordable_color : affordable_color);
        // A price is of use only when the upgrade is possible or lacks nothing but resources. At
        // the top level, or without the experience, it is hidden.
        setShown(price, state == StateType::Yes || state == StateType::NoResources);
    }
}

}  // namespace ombrevale
