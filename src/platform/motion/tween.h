#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/color.h"
#include "platform/data/enums.h"
#include "platform/scene/object.h"

namespace ombrevale {

/// Easing curves. Scene data may hold these numbers.
enum class Ease : int {
    None = 0,
    Linear = 1,
    QuadOut = 2,
    QuadIn = 3,
    QuadInOut = 4,
    CubicIn = 5,
    CubicOut = 6,
    CubicInOut = 7,
    SineIn = 14,
    SineOut = 15,
    SineInOut = 16,
    CircIn = 20,
    CircOut = 21,
    CircInOut = 22,
    BackOut = 27
};
BOOST_DESCRIBE_ENUM(Ease, None, Linear, QuadOut, QuadIn, QuadInOut, CubicIn, CubicOut, CubicInOut, SineIn, SineOut,
                    SineInOut, CircIn, CircOut, CircInOut, BackOut)

float eased(Ease ease, float share);

struct TweenState;

/// A handle to a value on its way from what it is when the tween begins to a goal. Safe to use after the end.
///
/// A tween ends with its object, but goes on while that is inactive: cancel it before a pooled object is reused.
class Tween {
public:
    static Tween scale(Object& target, Vec3 to, float seconds);
    static Tween rotate(Object& target, float to_degrees, float seconds);
    static Tween move(Object& target, Vec3 to_local, float seconds);
    /// These two change the first `Drawable` of the object.
    static Tween color(Object& target, Color to, float seconds);
    static Tween alpha(Object& target, float to, float seconds);

    static void cancelAll(const Object& target);
    /// The target of every running tween.
    static std::vector<Ref<Object>> runningTargets();

    Tween() = default;
    /// Whether it has neither ended nor been cancelled.
    explicit operator bool() const;

    Tween& setDelay(float seconds);
    Tween& setEase(Ease ease);
    /// Goes there and back `count` times; -1 for ever.
    Tween& setPingPong(int count);
    Tween& setRealTime(bool real_time);
    Tween& onComplete(std::function<void()> call);

    void pause();
    void resume();
    /// Turns round if it is on its way out, and ends on reaching its start.
    void returnAndEnd();
    void cancel();

private:
    explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

    std::weak_ptr<TweenState> state_;
};

}  // namespace ombrevale
