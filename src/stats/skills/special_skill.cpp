/*
 * Runs a slot as a small state machine: getState derives the state from the bound skill, the
 * choice, the hero and the time left, and updateState applies it to the button. The setters and
 * the frame update end in updateState, so the button follows without separate calls. UseSkill
 * fills remaining_time, recharge drains it during waves and countdowns, and the slot then reads as
 * ready again. Activation and simulation go to my_interactable, which is handed the bound skill.
 */
#include "stats/skills/special_skill.h"

#include "controls/items/my_special_button.h"
#include "flow/moon.h"
#include "flow/peripheral.h"
#include "platform/core/time.h"
#include "stats/skills/skill_master.h"
#include "stats/skills/stat_bit.h"
#include "towers/skills/interactable.h"

namespace ombrevale {

void SpecialSkill::onCreate() {
    Peripheral::onPlacedToy.subscribe(this, [this](const std::string& /*name*/, RuneType runetype, ToyType toytype) {
        onPlacedToy(runetype, toytype);
    });
    if (button) button->my_special = this;
    if (skill) return;
    // A placeholder at level 0 gives onPlacedToy a skill to read while isInitialized still answers
    // false. Type and rune go in before setLevel, which uses them to look up the tables.
    skill = std::make_shared<StatBit>();
    skill->effect_type = type;
    skill->rune_type = rune_type;
    skill->setLevel(0);
}

void SpecialSkill::onDisable() {
    Peripheral::onPlacedToy.unsubscribe(this);
}

void SpecialSkill::update() {
    if (Time::scale() > 0) updateState();
}

void SpecialSkill::onPlacedToy(RuneType runetype, ToyType toytype) {
    if (toytype == ToyType::Hero && runetype == skill->rune_type) setHeroPresent(true);
}

void SpecialSkill::setSkill(std::shared_ptr<StatBit> bound) {
    // getState does not return Undefined, so updateState sees a change and refreshes the button
    // even if the new skill leads to the same state.
    current_state = StateType::Undefined;
    skill = std::move(bound);
    updateState();
}

void SpecialSkill::setInInventory(bool value) {
    in_inventory = value;
    updateState();
}

void SpecialSkill::setHeroPresent(bool value) {
    hero_is_present = value;
    updateState();
}

void SpecialSkill::SetRemainingTime(float time) {
    remaining_time = time;
    updateState();
}

bool SpecialSkill::isInitialized() const {
    // The level is compared with 0 rather than tested for being above it, so the permanent level
    // -1 counts as learned.
    return skill && skill->level != 0 && my_interactable && type != EffectType::Null;
}

StateType SpecialSkill::getState() const {
    if (!isInitialized() || !in_inventory || !hero_is_present) return StateType::No;
    return remaining_time > 0 ? StateType::NoResources : StateType::Yes;
}

void SpecialSkill::updateState() {
    const StateType state = getState();
    const StateType before = std::exchange(current_state, state);
    if (state != before) SetInteractable(state != StateType::No);
    if (state == StateType::NoResources) recharge();
    // The state was read before recharge ran, so the frame that ends the wait is still shown. With
    // 0.01 s left and a frame of 0.02 s, the time becomes -0.01 and the button opens; the next
    // update gives Yes.
    if (state == StateType::NoResources || (state == StateType::Yes && before != state)) showRecharge();
}

void SpecialSkill::recharge() {
    const bool wave_runs = Moon::Instance && Moon::Instance->WaveInProgress;
    if (wave_runs || Peripheral::Instance->WaveCountdownOngoing()) remaining_time -= Time::delta();
}

void SpecialSkill::showRecharge() {
    if (!button) return;
    button->setTime(remaining_time, skill->getRechargeTime());
    button->SetButtonInteractable(remaining_time <= 0);
}

void SpecialSkill::SetInteractable(bool set) {
    // Hiding needs only a button, but showing also needs a chosen slot.
    if (!button || (set && !in_inventory)) return;
    button->SetInteractable(set);
    button->object().setActive(set);
    if (const Ref<SkillMaster> roster = object().getInParents<SkillMaster>()) roster->updatePanel();
}

void SpecialSkill::ActivateSkill(bool set) {
    if (Peripheral::Instance->isPaused()) Peripheral::Instance->ChangeTime(TimeScale::Normal);
    if (set) {
        my_interactable->Activate(*skill);
    } else {
        my_interactable->Deactivate();
    }
}

void SpecialSkill::UseSkill() {
    SetRemainingTime(skill->recharge_time);
}

void SpecialSkill::CancelSkill() {
    if (button) button->CancelButton();
}

void SpecialSkill::Reset() {
    // Without the hero the state becomes No, which hides the button; the bound skill, the choice
    // and the remaining time are kept.
    setHeroPresent(false);
    CancelSkill();
    if (my_interactable) my_interactable->Reset();
}

void SpecialSkill::Simulate(const std::vector<Vec2>& positions) {
    if (!skill || !my_interactable)
        return Log::error("Cannot cast " + enumName(type) + ", which no hero has learned\n");
    Peripheral::Instance->ChangeTime(TimeScale::Normal);
    my_interactable->Activate(*skill);
    my_interactable->Simulate(positions);
}

}  // namespace ombrevale
