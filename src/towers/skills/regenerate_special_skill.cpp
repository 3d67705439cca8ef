/*
 * Heals the castle in steps: each round of the routine shows a popup, adjusts the health by the
 * rate and waits out the period, until the maximum is reached. Activate starts the routine, and
 * either StopMe or full health clears am_active.
 */
#include "towers/skills/regenerate_special_skill.h"

#include "flow/peripheral.h"
#include "flow/zoo.h"
#include "screens/floating/floaty.h"
#include "stats/skills/stat_bit.h"
#include "towers/toy.h"

namespace ombrevale {

namespace {

enum Entry { Health, Period };

}  // namespace

void Regenerate_SpecialSkill::Activate(const StatBit& skill) {
    const std::vector<float> values = skill.getStats();
    am_active = true;
    // Arming again while it heals must not leave two routines running side by side.
    stopAllRoutines();
    startRoutine(Fire(values.at(Health), values.at(Period)));
}

void Regenerate_SpecialSkill::StopMe() {
    am_active = false;
    stopAllRoutines();
}

Routine Regenerate_SpecialSkill::Fire(float rate, float frequency) {
    // Tested before each step, so a castle that is already whole ends the routine without a popup.
    while (Peripheral::Instance->GetHealth() < Peripheral::Instance->MaxHealth()) {
        ShowVisual();
        Peripheral::Instance->AdjustHealth(rate, false);
        co_await WaitForSeconds{frequency};
    }
    am_active = false;
}

void Regenerate_SpecialSkill::ShowVisual() {
    // Healing does not depend on the popup: without a castle object or a pooled popup it goes on
    // unseen.
    const Ref<Toy> castle = Peripheral::Instance->castle;
    // Taken anew each time: a popup that has risen is free for anyone.
    const Ref<Floaty> popup = castle ? Zoo::Instance->take<Floaty>(visual, true) : nullptr;
    if (!popup) return;
    popup->object().setPosition(castle->position());
    popup->Init({}, false);
}

}  // namespace ombrevale
