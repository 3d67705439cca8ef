#include "screens/layout/keep_on_screen.h"

#include <algorithm>

#include "platform/drawing/camera.h"
#include "platform/widgets/canvas.h"

namespace ombrevale {

namespace {

constexpr float margin = 0.1f;

float pushInside(float low, float high, float lowest, float highest) {
    return low < lowest ? lowest - low : std::min(highest - high, 0.0f);
}

}  // namespace

void KeepOnScreen::lateUpdate() {
    Canvas::followCamera();
    const Rect view = Camera::view();
    const bool swap = face_middle && object().parent()->position().x > view.centre().x;
    object().setLocalPosition(Vec2{swap ? -resting_place_.x : resting_place_.x, resting_place_.y});

    const Rect bounds = object().shownRect();
    const float unit = view.size().x / Canvas::width;
    const float top = view.max.y - margin - top_margin * unit;
    const float bottom = view.min.y + margin + bottom_margin * unit;
    const Vec2 push{pushInside(bounds.min.x, bounds.max.x, view.min.x + margin, view.max.x - margin),
                    pushInside(bounds.min.y, bounds.max.y, bottom, top)};
    object().setPosition(position2D() + push);
}

}  // namespace ombrevale
