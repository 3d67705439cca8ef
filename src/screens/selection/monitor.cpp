/*
 * Turns selection events into one chosen island and keeps the build menu, tower panel and range
 * circle in step with it. Events enter through onSelected, which picks SetIsland or
 * SetIslandDirectly by type; SetIsland then lets PlaceStuff decide what to show. The choice lives
 * in island_selected, while am_selected on the island tells a first tap from a second. clearChoice
 * returns all of this to no island.
 */
#include "screens/selection/monitor.h"

#include "controls/build/island_floating_button_driver.h"
#include "controls/runes/in_game_toy_button_driver.h"
#include "controls/selection_events.h"
#include "flow/noisemaker.h"
#include "screens/eagle_eyes.h"
#include "screens/enemy_info/enemy_button.h"
#include "services/tracker.h"
#include "stats/runes/rune.h"
#include "towers/toy.h"
#include "towers/weapons/firearm.h"

namespace ombrevale {

namespace {

constexpr float no_circle = -1;
constexpr float largest_circle = 10;

Ref<Island_Floating_Button_Driver> buildMenu() {
    return EagleEyes::Instance ? EagleEyes::Instance->floating_tower_scroll_driver : nullptr;
}

// Half the tower's range: a range of 6 gives 3. A range of 0 or -4 gives no_circle, and a half
// above largest_circle gives 1, so a range of 24 shows as 1 and not as 12.
float circleSizeOf(const Toy& tower) {
    const float size = tower.rune->getRange() / 2;
    if (size == -2 || size == 0) return no_circle;
    return size > largest_circle ? 1 : size;
}

}  // namespace

void Monitor::onCreate() {
    // No claim: the monitor of the level before may live to the end of this frame.
    Instance = this;
    // RegisterIslands walks the children of islands_parent, so a monitor without one stops here
    // and subscribes to nothing.
    if (!islands_parent) return;
    DisablePaths();
    RegisterIslands();
    if (EagleEyes::Instance) global_rune_panel = EagleEyes::Instance->global_rune_panel;
    hearSelections(this);
    Enemy_Button::onSelected.subscribe(this, &Monitor::onSelected);
}

void Monitor::onDisable() {
    stopHearingSelections(this);
    Enemy_Button::onSelected.unsubscribe(this);
}

// A monster counts too: a tap on one that walks the road must close the build menu, as a tap on the bare road does.
bool Monitor::notAnIsland(SelectedType type, const std::string& n) {
    return type == SelectedType::InteractiveSkill || type == SelectedType::Wish || type == SelectedType::Enemy ||
           n.empty();
}

void Monitor::onSelected(SelectedType type, const std::string& n) {
    // This test comes first because an empty name means no island whatever the type says.
    if (notAnIsland(type, n)) {
        SetIsland(bad);
    } else if (type == SelectedType::Island) {
        SetIsland(n);
    } else if (type == SelectedType::DirectIsland || type == SelectedType::Null) {
        SetIslandDirectly(n);
    }
}

void Monitor::SetIsland(std::string new_island) {
    if (!is_active) return;
    if (const auto menu = buildMenu()) menu->UpdatePanel(nullptr);
    last_island = island_selected;

    const Ref<Island_Button> island = findIsland(new_island);
    const bool nothing_there = !island || (island->island_type == IslandType::Permanent && !island->my_toy);
    // The key bad always clears the choice. A missing island, or a permanent one without a tower,
    // clears it only while Peripheral reports no selected toy.
    if (new_island == bad || (nothing_there && Peripheral::Instance->getSelectedToy().empty())) {
        clearChoice();
        return;
    }
    // PlaceStuff looks its island up by island_selected, so the name must be set before that call.
    island_selected = new_island;
    if (!island) {
        Tracker::ThrowNonFatal("Trying to set Island to " + new_island + " which does not exist!");
        return;
    }

    // A tap on a temporary tower with a firearm adds ammo and leaves am_selected unflipped, so
    // repeated taps are not read as a second tap.
    const bool recharge = island->island_type == IslandType::Temporary && island->my_toy && island->my_toy->firearm;
    if (recharge) island->my_toy->firearm->AddAmmo(1);
    if (island->selected_toy == Island_Button::too_far) {
        TooFarSignal();
    } else if (!island->selected_toy.empty() || island->my_toy) {
        PlaceStuff(true);
    }
    if (last_island != island_selected) unmark(last_island);
    // Building raises a selection of its own, which has cleared the choice by now.
    if (!recharge && island_selected == new_island) island->am_selected = !island->am_selected;
}

void Monitor::SetIslandDirectly(std::string new_island) {
    if (!is_active) return;
    const auto menu = buildMenu();
    if (menu) menu->ResetSelected();
    last_island = island_selected;

    const Ref<Island_Button> island = findIsland(new_island);
    // An unknown name closes the menu's panel and later clears the choice. A known one moves the
    // menu to that island and leaves am_selected as it is.
    if (menu) {
        if (!island) menu->SetPanel(false);
        menu->UpdatePanel(island);
    }
    if (island) {
        island_selected = new_island;
    } else {
        clearChoice();
    }
}

// On a first tap am_selected is still false, so the circle appears; SetIsland then sets the mark.
// A second tap finds it set and builds the waiting toy, or hides a standing tower's circle and
// panel. A size of 0 leaves the circle as it was.
void Monitor::PlaceStuff(bool panel) {
    const Ref<Island_Button> island = findIsland(island_selected);
    if (!island) return;

    float size = 0;
    if (!island->my_toy) {
        const bool waiting = !island->selected_toy.empty();
        if (waiting && island->am_selected) {
            island->DoAThing();
            SetMainSignal(false);
            return;
        }
        if (waiting) size = getSignalSize(island->selected_toy);
        closeTowerPanel();
    } else if (island->am_selected) {
        size = no_circle;
        closeTowerPanel();
    } else {
        size = circleSizeOf(*island->my_toy);
        if (panel && global_rune_panel) global_rune_panel->SetParent(island->my_toy);
    }

    if (size > 0) InitSignal(signal, *island, size, true);
    if (size == no_circle) SetMainSignal(false);
}

void Monitor::TooFarSignal() {
    Noisemaker::playIfPresent("island_too_far");
}

void Monitor::clearChoice() {
    // The mark is found through the island's name, so it must go before the name is overwritten.
    unmark(island_selected);
    island_selected = bad;
    closeTowerPanel();
    last_island = bad;
    SetMainSignal(false);
}

void Monitor::closeTowerPanel() {
    if (global_rune_panel) global_rune_panel->DisableMe();
}

void Monitor::unmark(const std::string& island) {
    if (const auto found = findIsland(island)) found->am_selected = false;
}

}  // namespace ombrevale
