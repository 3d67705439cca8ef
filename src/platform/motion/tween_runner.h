#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "platform/motion/tween.h"

namespace ombrevale {

class Drawable;

/// The value that a tween changes.
enum class TweenChannel { Scale, Rotation, Position, Color, Alpha };

/// A tween holds what it changes and its two ends itself, so that a frame moves it on without calls through
/// functions kept elsewhere in memory.
struct TweenState {
    /// The two ends of the way, as many numbers as the channel has: x, y and z, or red, green, blue and alpha.
    using Value = std::array<float, 4>;

    Ref<Object> target;
    float seconds = 0;
    TweenChannel channel = TweenChannel::Scale;
    /// Whose colour a colour or alpha tween changes: the target's first, when the tween was made.
    Drawable* drawable = nullptr;
    Value from{};  ///< Read once the delay is over.
    Value to{};
    bool begun = false;
    std::function<void()> on_complete;
    Ease ease = Ease::None;
    float delay = 0;
    float elapsed = 0;
    int legs_left = 1;  ///< Ways out and back still to go, this one included; negative for ever.
    bool backwards = false;
    bool real_time = false;
    bool paused = false;
    bool ended = false;

    bool isLive() const { return !ended && target; }
};

/// Owns the running tweens and moves them on once a frame.
class TweenRunner {
public:
    std::shared_ptr<TweenState> add(TweenState tween);
    void advance();
    void cancelAll(const Object& target);
    const std::vector<std::shared_ptr<TweenState>>& all() const { return tweens_; }

private:
    static void advance(TweenState& tween, Object& target);

    std::vector<std::shared_ptr<TweenState>> tweens_;
    /// The target that each tween had when it began, side by side with them. A pooled monster cancels its tweens
    /// each time it is taken, and looking through these costs no visit to the hundreds of other tweens.
    std::vector<const Object*> targets_;
};

}  // namespace ombrevale
