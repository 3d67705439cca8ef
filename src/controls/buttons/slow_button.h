#pragma once

#include "platform/input/pointer.h"
#include "platform/scene/component.h"

namespace ombrevale {

/// Shows a pop-up after a long press.
class Slow_Button final : public Component, public DragHandler {
public:
    Ref<Object> pop_up;
    float timer = 0;  ///< Seconds of game time to hold.

    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& /*event*/) override { am_pressed = false; }
    void onPointerClick(const PointerEvent& /*event*/) override { current_time = 0; }
    void onDrag(const PointerEvent& event) override;

private:
    void update() override;
    void DoTheThing() const { pop_up->setActive(true); }

    float current_time = 0;
    bool am_pressed = false;

    DESCRIBE_FIELDS(Slow_Button, (), pop_up, timer)
};

}  // namespace ombrevale
