/*
 * Drags a tower's picture out of the tray and keeps the level's selected tower in step with it.
 * Beginning a drag selects the tower, lets the pointer through the picture and holds the camera;
 * during a level, Reset undoes all three and puts the picture back. The end of a drag, a disable
 * and outside refreshes all come through Reset, so dragging_ tells it whether there is a drag to
 * undo.
 */
#include "controls/build/my_draggable_button.h"

#include "controls/build/island_floating_button_driver.h"
#include "controls/build/price_events.h"
#include "controls/runes/in_game_toy_button_driver.h"
#include "controls/spy_glass.h"
#include "controls/widget_parts.h"
#include "flow/peripheral.h"
#include "platform/drawing/camera.h"
#include "platform/widgets/image.h"
#include "screens/selection/monitor.h"

namespace ombrevale {

namespace {

constexpr float unusable_alpha = 0.2f;

void holdCameraStill(bool still) {
    const Ref<Monitor> monitor = Monitor::Instance;
    if (monitor && monitor->my_spyglass) monitor->my_spyglass->DisableByDragButton(still);
}

}  // namespace

void MyDraggableButton::InitMe() {
    // A second pass could record a displaced picture as the start position, and would subscribe to
    // the prices again.
    if (am_initialized_) return;
    am_initialized_ = true;
    InitStartConditions();
    hearPrices(this, &MyDraggableButton::onPriceUpdate);
}

void MyDraggableButton::InitStartConditions() {
    start_position_ = my_image->object().localPosition().xy();
    Reset();
}

void MyDraggableButton::onPriceUpdate(const std::string& name, float price) {
    if (name == content || name == content_detail) writeText(text, toText(price));
}

void MyDraggableButton::SetInteractable(bool i) {
    interactable = i;
    my_image->color.a = i ? 1 : unusable_alpha;
}

void MyDraggableButton::SetSelectedToy(bool s) {
    const Ref<Peripheral> level = Peripheral::Instance;
    // Deselecting counts only while this tower is still the level's selection, so that a late
    // reset leaves another tower's selection and info alone.
    if (!level || (!s && level->getSelectedToy() != content)) return;
    if (type.ends_with("selected")) level->SelectToy(s ? content : "", s ? rune_type : RuneType::Null);
    if (!s) EagleEyes::Instance->ClearInfo();
}

void MyDraggableButton::onBeginDrag(const PointerEvent& event) {
    if (!interactable) return;
    EagleEyes::Instance->floating_tower_scroll_driver->UpdatePanel(nullptr);
    EagleEyes::Instance->global_rune_panel->DisableMe();
    dragging_ = true;
    SetSelectedToy(true);
    my_image->blocks_pointer = false;  // So that the island beneath takes the drop.
    grabbed_point_ = Camera::screenToWorld(event.press_screen);
    holdCameraStill(true);
}

void MyDraggableButton::onDrag(const PointerEvent& event) {
    if (!interactable || !dragging_) return;
    Object& picture = my_image->object();
    // Measured, since the canvas's scale differs with the screen's proportions.
    const float shift_scale = picture.parent()->worldScale().y;
    const Vec2 shift = event.world - grabbed_point_;
    // The parent mirrors x, so the shift is negated in x and kept in y: a shift of (6, 4) at a
    // scale of 2 moves the picture by (-3, 2).
    picture.setLocalPosition(start_position_ + shift_offset - Vec2{shift.x, -shift.y} / shift_scale);
}

void MyDraggableButton::onEndDrag(const PointerEvent& /*event*/) {
    Reset();
}

void MyDraggableButton::Reset() {
    if (!Central::Instance || Central::Instance->state != GameState::InGame) return;
    my_image->object().setLocalPosition(start_position_);
    my_image->blocks_pointer = true;
    if (!std::exchange(dragging_, false)) return;
    // Only its own drag: buttons are reset at every refresh, also while another is dragged or a skill is armed.
    SetSelectedToy(false);
    holdCameraStill(false);
}

}  // namespace ombrevale
