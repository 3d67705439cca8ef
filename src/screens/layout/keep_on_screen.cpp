/*
 * Puts the pop-up back at its resting place every late update, then pushes it by the least
 * distance that brings it into the view. The vertical push is found first, because it decides
 * whether the potion column lies beside the pop-up and so where the left limit is.
 */
#include "screens/layout/keep_on_screen.h"

#include <algorithm>

#include "controls/items/toy_scroll_driver.h"
#include "platform/drawing/camera.h"
#include "platform/widgets/canvas.h"
#include "screens/eagle_eyes.h"

namespace ombrevale {

namespace {

constexpr float margin = 0.1f;
// Stands for no edge at all; the view's own left edge wins over it.
constexpr float far_left = 1e6f;

// Shift along one axis, zero when the span fits. A span from 8 to 11 within 0 to 10 gives -1; when
// it is too long for the room, the low edge is tested first.
float pushInside(float low, float high, float lowest, float highest) {
    return low < lowest ? lowest - low : std::min(highest - high, 0.0f);
}

}  // namespace

void KeepOnScreen::lateUpdate() {
    Canvas::followCamera();
    const Rect view = Camera::view();
    const bool swap = face_middle && object().parent()->position().x > view.centre().x;
    // Starting from rest each time keeps earlier pushes from adding up, and the rectangle below is
    // measured after it.
    object().setLocalPosition(Vec2{swap ? -resting_place_.x : resting_place_.x, resting_place_.y});

    const Rect bounds = object().shownRect();
    // World units in one canvas unit, to convert the two canvas margins.
    const float unit = view.size().x / Canvas::width;
    const float top = view.max.y - margin - top_margin * unit;
    const float bottom = view.min.y + margin + bottom_margin * unit;
    // The potions beside it are those beside where it ends up, once it has risen or sunk into the view.
    const float rise = pushInside(bounds.min.y, bounds.max.y, bottom, top);
    const float left = std::max(view.min.x, potionsEdge({bounds.min + Vec2{0, rise}, bounds.max + Vec2{0, rise}}));
    const Vec2 push{pushInside(bounds.min.x, bounds.max.x, left + margin, view.max.x - margin), rise};
    object().setPosition(position2D() + push);
}

float KeepOnScreen::potionsEdge(const Rect& bounds) const {
    const EagleEyes* screen = EagleEyes::Instance;
    if (!clear_of_potions || !screen || !screen->wish_scroll_driver) return -far_left;
    const Object& column = screen->wish_scroll_driver->object();
    if (!column.activeInHierarchy()) return -far_left;
    const Rect potions = column.shownRect();
    // Heights that merely touch do not count as beside.
    const bool beside = potions.min.y < bounds.max.y && potions.max.y > bounds.min.y;
    return beside ? potions.max.x : -far_left;
}

}  // namespace ombrevale
