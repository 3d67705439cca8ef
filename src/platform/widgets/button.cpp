/*
 * Tracks a press and turns a click into the widget's own `activate`, both only while the control
 * is usable. The drawing style then follows from the pressed state and `interactable`.
 */
#include "platform/widgets/button.h"

#include "platform/data/json.h"
#include "platform/drawing/draw_list.h"
#include "platform/widgets/canvas.h"

namespace ombrevale {

bool Control::isUsable() const {
    // The walk starts at the control's own object, so a group beside it counts too. A disabled
    // group is passed over.
    for (const Object* above = &object(); above; above = above->parent()) {
        const CanvasGroup* group = above->get<CanvasGroup>();
        if (group && group->enabled() && !group->interactable) return false;
    }
    return interactable;
}

void Control::onPointerDown(const PointerEvent& /*event*/) {
    pressed_ = isUsable();
}

void Control::onPointerUp(const PointerEvent& /*event*/) {
    pressed_ = false;
}

void Control::onPointerClick(const PointerEvent& /*event*/) {
    if (isUsable()) activate();
}

void Control::styleTree(TreeStyle& style) const {
    if (!interactable) {
        style.tint = style.tint * disabled_tint;
        if (disabled_sprite) style.stand_in = &disabled_sprite;
    } else if (pressed_) {
        style.tint = style.tint * pressed_tint;
        if (pressed_sprite) style.stand_in = &pressed_sprite;
        // Keeps the centre in place while shrinking: at zoom 1 and scale 0.95, a centre at x = 10
        // would land on 9.5, and the shift adds the missing 0.5.
        style.shift += object().worldRect().centre() * (style.zoom * (1 - pressed_scale));
        style.zoom *= pressed_scale;
    }
}

void Toggle::setOn(bool on) {
    if (on == is_on) return;
    // Stored before the action runs, so an action that sets the same value again returns at once.
    is_on = on;
    showMark();
    on_value_changed(on);
}

void Toggle::showMark() {
    if (mark) mark->setActive(is_on);
}

}  // namespace ombrevale
