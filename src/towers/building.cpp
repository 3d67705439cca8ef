/*
 * Counts a tower's building time down frame by frame and then switches the tower on. Enabling the
 * component marks the work as pending and wakes the frame step; initStats must bind the toy before
 * construction starts or ends, since both read it. A zero building time, a finished countdown and
 * a loaded tower with no time left all end in FinishConstruction. That method arms the firearm,
 * registers a city, or lets a modulator dissolve.
 */
#include "towers/building.h"

#include <algorithm>

#include "controls/runes/mini_toy_button_driver.h"
#include "flow/peripheral.h"
#include "flow/zoo.h"
#include "platform/core/time.h"
#include "platform/drawing/particle_system.h"
#include "platform/drawing/sprite_renderer.h"
#include "saves/records/toy_saver.h"
#include "screens/eagle_eyes.h"
#include "stats/runes/rune.h"
#include "towers/island_button.h"
#include "towers/tower_visual.h"
#include "towers/toy.h"
#include "towers/weapons/firearm.h"

namespace ombrevale {

void Building::onEnable() {
    construction_in_progress = true;
    // update puts itself to sleep once the tower stands, so a tower that is enabled again has to
    // be woken here.
    wakeFrameStep();
    showHighlights(false, false);
    showSite(false);
    if (construction_indicator) construction_indicator->object().setActive(false);
    if (tower_visual) tower_visual->setUpgrade(false);
}

void Building::initStats(Toy& toy) {
    my_toy = &toy;
    if (!showProgress()) return;
    if (!construction_indicator) {
        // Taken once and then kept: FinishConstruction only hides it, and the next initStats shows
        // the same one again.
        construction_indicator = Zoo::Instance->take<Mini_Toy_Button_Driver>("GUI/construction_indicator", false);
        if (!construction_indicator) return;
    }
    construction_indicator->object().setActive(true);
    construction_indicator->InitMiniDriver(this);
}

void Building::StartConstruction(float time) {
    if (my_toy->runetype == RuneType::SensibleCity) Peripheral::Instance->building_a_city = true;
    // This tests the full building time, not the argument, so a kind without one ignores a saved
    // time. It also keeps update from dividing by zero.
    if (init_construction_time == 0) {
        FinishConstruction();
        return;
    }
    current_construction_time = time;
    my_toy->InitHelperPanels(false);
    // The site needs more than 0.12 s and the indicator more than 0.2 s, so a tower that takes
    // 0.15 s shows its site but no indicator.
    showSite(showConstruction());
    if (construction_indicator && construction_indicator->ammo) construction_indicator->ammo->setActive(true);
}

void Building::update() {
    // A tower is built only once in each life.
    if (!construction_in_progress) {
        sleepFrameStep();
        return;
    }
    if (Time::scale() == 0) return;
    // The field rests at -1 until StartConstruction sets it, so a step that runs before that call
    // finishes the tower at once.
    if (current_construction_time <= 0) {
        FinishConstruction();
        return;
    }
    current_construction_time -= Time::delta();
    if (construction_indicator) {
        // With 3 s left of 4 the indicator gets 0.75. The last step can push the time below zero,
        // which the clamp hides.
        construction_indicator->SetAmmoPercentage(clamp01(current_construction_time / init_construction_time));
    }
}

void Building::FinishConstruction() {
    construction_in_progress = false;
    current_construction_time = finished;
    showSite(false);
    if (construction_indicator) construction_indicator->object().setActive(false);

    if (my_toy->runetype == RuneType::Modulator) {
        DoModulatorStuff();
        return;
    }
    if (my_toy->runetype == RuneType::SensibleCity) {
        Peripheral::Instance->addCity(true, *my_toy);
        if (EagleEyes::Instance) EagleEyes::Instance->UpdateToyButtons("blah", ToyType::Null, false);
    }
    my_toy->InitHelperPanels(true);
    if (my_toy->firearm) {
        my_toy->firearm->active = true;
        my_toy->firearm->InitAreaEffector();
    }
}

void Building::showSite(bool shown) {
    if (tower_visual) tower_visual->setSprite(!shown);
    if (construction_sprite) construction_sprite->color.a = shown ? 1 : 0;
    for (const Ref<ParticleSystem>& dust : construction_particles) dust->setEmission(shown);
}

void Building::DoModulatorStuff() {
    my_toy->Die();
    Island_Button& island = *my_toy->island;
    // An unforced change is refused while the island is blocked or holds a toy, so the toy has to
    // die first.
    island.ChangeType(island.island_type == IslandType::Permanent ? IslandType::Temporary : IslandType::Permanent,
                      false);
}

void Building::loadSnapshot(const ToySaver& saver) {
    // Zero or less, such as the -1 that FinishConstruction leaves, means that the tower already
    // stands.
    if (saver.construnction_time > 0) {
        StartConstruction(saver.construnction_time);
    } else {
        FinishConstruction();
    }
}

void Building::setHighlightedSprite() {
    const bool armed = Peripheral::Instance->canAddXpPercent();
    // The rune is asked only while a potion is armed; with none armed both pictures go dark.
    const bool usable = armed && my_toy->rune->canGetMoreXp();
    showHighlights(usable, armed && !usable);
}

void Building::showHighlights(bool usable, bool unusable) {
    if (highlighted_sprite) highlighted_sprite->setEnabled(usable);
    if (highlighted_sprite_no) highlighted_sprite_no->setEnabled(unusable);
}

}  // namespace ombrevale
