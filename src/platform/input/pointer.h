#pragma once

#include "platform/core/ref.h"
#include "platform/core/vector.h"

namespace ombrevale {

class Object;

/// The pointer at one of its steps.
struct PointerEvent {
    Vec2 screen;  ///< Pixels from the bottom left.
    Vec2 world;
    Vec2 press_screen;
    Ref<Object> pressed;  ///< The object that took the press.
    Ref<Object> dragged;  ///< The object being dragged, if any.
};

/// Mixed into a component that takes the pointer, over an `Image` or a `Collider` at or below its object.
///
/// The topmost hit passes its steps to the nearest object, from itself upwards, that has an enabled handler; all
/// handlers of that object get them. The mouse acts as a finger does, with no hovering. A press is: enter, down; then
/// up (to the pressed object), click (if still over it, and not dragged or panned), drop, end-drag, exit.
class PointerHandler {
public:
    virtual void onPointerEnter(const PointerEvent& /*event*/) {}
    virtual void onPointerDown(const PointerEvent& /*event*/) {}
    virtual void onPointerUp(const PointerEvent& /*event*/) {}
    virtual void onPointerClick(const PointerEvent& /*event*/) {}
    virtual void onPointerExit(const PointerEvent& /*event*/) {}
    /// Something dragged was let go over this object.
    virtual void onDrop(const PointerEvent& /*event*/) {}

protected:
    ~PointerHandler() = default;
};

/// A pointer handler whose object can also be dragged.
class DragHandler : public PointerHandler {
public:
    virtual void onBeginDrag(const PointerEvent& /*event*/) {}
    virtual void onDrag(const PointerEvent& /*event*/) {}
    virtual void onEndDrag(const PointerEvent& /*event*/) {}

protected:
    ~DragHandler() = default;
};

/// The one pointer that mouse and touch feed. Its steps are sent before the frame steps.
class Pointer {
public:
    static Vec2 screenPosition();
    static Vec2 worldPosition();
    static bool isHeld();
    static bool wentDown();  ///< In this frame.
    /// Whether anything that stops the pointer is under it.
    static bool isOverInterface();
    /// The topmost object that stops the pointer at a screen position.
    static Ref<Object> hitAt(Vec2 screen);
};

}  // namespace ombrevale
