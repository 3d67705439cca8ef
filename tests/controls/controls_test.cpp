/*
 * Prepares a late level and gives the tests their gestures: finding a free island or bare ground,
 * building through the menu, tapping towers. The searches ask the pointer what a tap would reach,
 * and throw when nothing suits.
 */
#include "controls/controls_test.h"

#include <stdexcept>

#include "controls/spy_glass.h"
#include "flow/central.h"
#include "flow/peripheral.h"
#include "platform/drawing/camera.h"
#include "platform/input/pointer.h"
#include "screens/eagle_eyes.h"
#include "screens/selection/monitor.h"
#include "stats/runes/rune.h"
#include "stats/unit_stats.h"
#include "stats/wishes/inventory.h"
#include "towers/building.h"
#include "towers/island_button.h"
#include "towers/toy.h"

namespace ombrevale {

// Unlocks every kind of actor before the tray is refreshed, since the refresh has to see them all.
// Adding purse - dreams() makes the sum exactly 1000, whatever the level gave.
void ControlsTest::startLateLevel() {
    startLevel(late_level);
    for (const auto& kind : Central::Instance->actors) kind->is_unlocked = true;
    Peripheral::Instance->addDreams(purse - dreams(), {}, false);
    Peripheral::Instance->my_inventory->AddWish(WishType::Sensible, 20, 1);
    EagleEyes::Instance->UpdateToyButtons("", ToyType::Null, false);
    runFor(0.6f);  // The tray closes its ranks twice a second.
}

Island_Button& ControlsTest::freeIsland(IslandType type) {
    for (const auto& [name, island] : Monitor::Instance->islands) {
        if (island->island_type == type && !island->isBlocked() && canTap(island->object())) return *island;
    }
    throw std::runtime_error("there is no free island within reach");
}

// Taps the same button twice, to preview and then to build, and returns once construction is over,
// so callers may use the tower at once.
Toy& ControlsTest::build(const std::string& tower, IslandType type) {
    Island_Button& island = freeIsland(type);
    tap(island.object());
    click("build_" + tower);
    click("build_" + tower);
    if (!waitUntil([&] { return !island.my_toy->building->construction_in_progress; })) {
        throw std::runtime_error(tower + " was never finished");
    }
    return *island.my_toy;
}

void ControlsTest::tapTower(const Toy& tower) {
    tap(tower.island->object());
    step();
}

Vec2 ControlsTest::bareGround() {
    const Vec2 middle = Camera::view().centre();
    // Tries fourteen points to the right of the view's centre, at 0 to 6.5, half a unit above it.
    for (float x = 0; x < 7; x += 0.5f) {
        const Vec2 point = middle + Vec2{x, 0.5f};
        if (Pointer::hitAt(Camera::worldToScreen(point)) == &Monitor::Instance->my_spyglass->object()) return point;
    }
    throw std::runtime_error("the whole map is covered");
}

void ControlsTest::tapGround() {
    tapAt(bareGround());
}

void ControlsTest::giveSkill(RuneType hero, EffectType skill) {
    Central::Instance->getHeroRune(hero)->GiveSpecialSkill(skill);
}

float ControlsTest::dreams() {
    return Peripheral::Instance->dreams;
}

bool ControlsTest::paused() {
    return Peripheral::Instance->isPaused();
}

}  // namespace ombrevale
