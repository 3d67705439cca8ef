/*
 * Decides what a press, tap, hold or drop does to one tower slot, and keeps the slot's type,
 * picture and occupant. Pointer events are first filtered for hidden islands and wrecks, and taps
 * and drops then meet in OnInput. From there a tower is acted on, a blocked island is merely
 * reported, and a free one is offered the selected kind. An offer only fills `selected_toy`;
 * DoAThing does the building in a separate call. The type noted in onCreate is the yardstick for
 * resets and saves, so it must be taken before any change.
 */
#include "towers/island_button.h"

#include <cmath>

#include "controls/spy_glass.h"
#include "devtools/snapshots/complete_island_saver.h"
#include "flow/central.h"
#include "flow/noisemaker.h"
#include "flow/peripheral.h"
#include "flow/util/get.h"
#include "flow/util/show.h"
#include "flow/zoo.h"
#include "platform/core/time.h"
#include "platform/drawing/sprite_renderer.h"
#include "platform/physics/collider.h"
#include "saves/records/island_saver.h"
#include "screens/eagle_eyes.h"
#include "screens/selection/monitor.h"
#include "stats/runes/static_rune.h"
#include "stats/unit_stats.h"
#include "stats/wishes/inventory.h"
#include "towers/dead_island.h"
#include "towers/toy.h"

namespace ombrevale {
namespace {

constexpr float usual_dead_seconds = 10;
constexpr float wreck_depth = 1.1f;

SpyGlass* mapCamera() {
    return Monitor::Instance ? Monitor::Instance->my_spyglass.get() : nullptr;
}

bool draggingATower() {
    return mapCamera() && mapCamera()->isDisabledByDragButton();
}

void armPanning() {
    if (mapCamera()) mapCamera()->InitiateSpyglass();
}

}  // namespace

void Island_Button::onCreate() {
    original_island_type = island_type;
}

void Island_Button::onStart() {
    size = parent->localScale().length();
    // Forced, so that the picture matches the type even if the island is already blocked or
    // occupied.
    ChangeType(island_type, true);
}

Peripheral& Island_Button::getPeripheral() {
    if (!peripheral) onCreatePeripheral(*Peripheral::Instance);
    return *peripheral;
}

void Island_Button::onCreatePeripheral(Peripheral& level) {
    peripheral = &level;
}

void Island_Button::setID() {
    const Vec2 place = position2D();
    // The type is the one held at this moment; a later ChangeType leaves the ID as it was.
    ID = enumName(island_type) + "_" + toText(Get::Round(place.x, 1)) + "_" + toText(Get::Round(place.y, 1));
}

float Island_Button::getSize() const {
    return island_type == IslandType::Permanent ? 1 : size;
}

Ref<SpriteRenderer> Island_Button::My_sprite() {
    if (!my_sprite && object().childCount() > 0) my_sprite = object().child(0)->get<SpriteRenderer>();
    return my_sprite;
}

Rect Island_Button::pictureRect() {
    const Ref<SpriteRenderer> picture = My_sprite();
    if (!picture) return Rect::around(position2D(), {});
    const Vec2 size = picture->sprite.size() * picture->object().worldScale().xy();
    // A mirrored picture has a negative scale, and the box needs positive sides.
    return Rect::around(picture->position2D(), {std::abs(size.x), std::abs(size.y)});
}

void Island_Button::HighlightMe(bool set) {
    // The call to My_sprite also fills `my_sprite`, which is why the field can be used directly
    // after it.
    if (My_sprite()) my_sprite->color.a = set ? Show::IslandHighlightedAlpha : Show::IslandRegularAlpha;
}

void Island_Button::setHidden(bool am_hidden) {
    hidden = am_hidden;
    if (collider) collider->object().setActive(!hidden);
}

void Island_Button::setBlocked(bool am_blocked) {
    blocked = am_blocked;
    if (My_sprite()) my_sprite->object().setActive(!blocked);
}

void Island_Button::setEmpty() {
    my_toy = nullptr;
    setBlocked(false);
}

void Island_Button::ChangeType(IslandType new_type, bool force) {
    // Without a picture even a forced change does nothing, and the type stays as it was.
    if (!My_sprite() || (!force && (blocked || my_toy))) return;
    island_type = new_type;
    my_sprite->sprite = Get::getIslandSprite(getPeripheral().env_type, new_type);
}

void Island_Button::ResetIslandType() {
    if (island_type != original_island_type) ChangeType(original_island_type, false);
}

void Island_Button::MakeDeadIsland(float timer) {
    my_toy = nullptr;
    // Only a wreck that still belongs to this island is returned; a stale reference may point to
    // one in use elsewhere.
    if (haveDeadIsland()) Zoo::Instance->returnObject(&block->object(), true);
    block = Zoo::Instance->take<dead_island>("Props/dead_island", true);
    if (!block) return;
    block->EnableMe(timer > 0 ? timer : usual_dead_seconds, *this);
    block->object().setPosition(Vec3{position2D(), wreck_depth});
}

bool Island_Button::haveDeadIsland() const {
    // A wreck that was cleared with the level may lie on another island by now.
    return block && block->my_button == this;
}

std::string Island_Button::verify_toy_for_distance(IslandType type, const std::string& toy_name) {
    const std::shared_ptr<unitStats> kind = Central::Instance->getToy(toy_name);
    // A kind that requires no building fits anywhere, while any other needs a distance bonus above
    // 0. An unknown name comes back as `too_far` as well.
    const bool fits = kind && (kind->required_building.empty() || StaticRune::GetDistanceBonus(type) > 0);
    return fits ? toy_name : too_far;
}

bool Island_Button::DoAThing() {
    if (selected_toy.empty()) return false;
    Peripheral& level = getPeripheral();
    const bool built = level.PlaceToyOnIsland(selected_toy, object());
    am_selected = false;
    // The selection is dropped whether or not the building succeeded.
    level.SelectToy("", RuneType::Null);
    return built;
}

bool Island_Button::canDo(bool click) const {
    // Only a click is checked against the interface; a drop passes unless the island is hidden.
    if (click && EagleEyes::Instance && EagleEyes::Instance->UIBlocked("Island_Button", parent->name)) return false;
    return !hidden;
}

void Island_Button::OnInput(bool is_click) {
    if (Central::Instance->getState() != GameState::InGame) return;
    const bool dragging = draggingATower();
    if (!dragging) armPanning();

    // A stale wreck is forgotten first, so that the next test can see that nothing real blocks the
    // island and free it. With the order reversed, the island would stay blocked until another
    // input.
    if (!haveDeadIsland()) block = nullptr;
    if (blocked && !block && !my_toy) setBlocked(false);
    if (dragging && blocked) return;

    if (my_toy) {
        actOnTower();
    } else if (blocked) {
        onSelected(SelectedType::Island, parent->name);
    } else {
        offerSelectedKind(is_click, dragging);
    }
}

void Island_Button::actOnTower() {
    resetPress();
    Peripheral& level = getPeripheral();
    // The inventory sounds an error when no potion is armed, and selecting a tower is none.
    if (level.canAddXpPercent()) {
        level.my_inventory->PossiblyDoAddXpThing(*my_toy);
        return;
    }
    onSelected(SelectedType::Island, parent->name);
    Noisemaker::playIfPresent("select_island");
}

void Island_Button::offerSelectedKind(bool is_click, bool dragging) {
    const Peripheral& level = getPeripheral();
    // The old offer is cleared before any check, so a kind that does not fit leaves nothing
    // waiting.
    selected_toy.clear();
    const std::string name = level.getSelectedToy();
    // Listeners hear of a click before the kind is checked, so they learn of it even when nothing
    // can be built here.
    if (is_click) onSelected(SelectedType::DirectIsland, parent->name);

    const std::shared_ptr<unitStats> kind = Central::Instance->getToy(name);
    if (!kind || kind->toy_id.toy_type != ToyType::Temporary) Noisemaker::playIfPresent("select_island");
    // A kind marked Either suits both types; otherwise the types must be equal.
    if (!kind || (kind->island_type != IslandType::Either && kind->island_type != island_type)) return;

    selected_toy = verify_toy_for_distance(kind->island_type, name);
    if (dragging) onSelected(SelectedType::Island, parent->name);
}

void Island_Button::onPointerClick(const PointerEvent& /*event*/) {
    // The click that ends a hero's hold is swallowed through `dont_do_anything`, which is lifted
    // when the pointer leaves.
    if (canDo(true) && !dont_do_anything && !haveDeadIsland()) OnInput(true);
}

void Island_Button::onPointerDown(const PointerEvent& /*event*/) {
    if (hidden || haveDeadIsland()) return;
    press_timer = 0;
    // Only a hero other than the castle can be moved. Its press is timed, while a press on
    // anything else arms the camera's panning.
    am_pressed = my_toy && my_toy->toy_type == ToyType::Hero && my_toy->runetype != RuneType::Castle;
    if (am_pressed) {
        wakeFrameStepInTurn();
    } else {
        armPanning();
    }
}

void Island_Button::onPointerEnter(const PointerEvent& event) {
    // Entering a free island in mid-drag counts as a drop, so the offer is made before the finger
    // lifts.
    if (draggingATower() && !blocked && !my_toy) onDrop(event);
}

void Island_Button::onDrop(const PointerEvent& /*event*/) {
    if (!hidden && !haveDeadIsland() && getPeripheral().SomethingSelected()) OnInput(false);
}

void Island_Button::onPointerExit(const PointerEvent& /*event*/) {
    if (hidden) return;
    resetPress();
    dont_do_anything = false;
    // Dragging on past the island withdraws the offer that entering it made.
    if (!draggingATower() || selected_toy.empty()) return;
    selected_toy.clear();
    onSelected(SelectedType::Island, "");
}

// Only a held hero is timed, so an island sleeps between presses.
void Island_Button::update() {
    if (!am_pressed) return sleepFrameStep();
    press_timer += Time::delta();
    if (press_timer < move_hero_when_timer) return;
    // Ending the press before the move lets one hold move the hero only once. At 0.1 s a frame,
    // the fourth frame (0.4 s) passes the 0.35 s limit.
    resetPress();
    dont_do_anything = true;
    if (my_toy) getPeripheral().moveToy(*my_toy);
}

void Island_Button::resetPress() {
    am_pressed = false;
    press_timer = 0;
}

// Serves both public snapshots, which differ in the saver type and in the Toy method that fills
// `toy_saver`, passed here as a member pointer. A tower takes precedence over a wreck, of which
// only the remaining time is kept.
template <class Saver, class ToyRecord>
std::optional<Saver> Island_Button::snapshot(ToyRecord (Toy::*record)() const) const {
    const bool flipped = island_type != original_island_type;
    if (!my_toy && !haveDeadIsland() && !flipped) return std::nullopt;

    Saver saver;
    saver.name = parent->name;
    // Null records that the island still has its first type.
    saver.island_type = flipped ? island_type : IslandType::Null;
    if (my_toy) {
        saver.toy_saver = (*my_toy.*record)();
    } else if (haveDeadIsland()) {
        saver.block_timer = block->my_time;
    }
    return saver;
}

std::optional<IslandSaver> Island_Button::getSnapshot() const {
    return snapshot<IslandSaver>(&Toy::getSnapshot);
}

std::optional<CompleteIslandSaver> Island_Button::getCompleteSnapshot() const {
    return snapshot<CompleteIslandSaver>(&Toy::getCompleteSnapshot);
}

}  // namespace ombrevale
