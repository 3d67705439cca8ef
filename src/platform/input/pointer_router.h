#pragma once

#include <deque>
#include <optional>

#include "platform/drawing/draw_list.h"
#include "platform/input/pointer.h"

namespace ombrevale {

/// Takes the raw moves and presses of the mouse, a finger or a test, and sends the pointer steps once a frame.
class PointerRouter {
public:
    /// Where the pointer is now, in screen pixels, and whether it is down.
    void feed(Vec2 screen, bool held);
    void dispatch();

    /// What lies inside `ignored` is passed through.
    Object* hitAt(Vec2 screen, const Object* ignored = nullptr);
    /// The object that would take a press on `hit`.
    static Object* handlerOf(Object* hit);

private:
    friend class Pointer;

    struct Sample {
        Vec2 screen;
        bool held = false;
    };

    void press();
    void move();
    void release();
    void hover(Object* target);
    bool isPan() const;
    template <class Handler>
    void send(Object* target, void (Handler::*step)(const PointerEvent&)) const;

    std::deque<Sample> samples_;
    Sample now_;
    bool went_down_ = false;
    bool went_up_ = false;
    Vec2 press_screen_;
    Vec2 press_view_;
    float travel_ = 0;  ///< The farthest from the press, as a share of the screen's height.
    Ref<Object> pressed_;
    Ref<Object> draggable_;
    Ref<Object> dragged_;
    Ref<Object> hovered_;
    DrawList draw_list_;
};

}  // namespace ombrevale
