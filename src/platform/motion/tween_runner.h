#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/motion/tween.h"

namespace ombrevale {

struct TweenState {
    /// Sets the value for an eased share of the way.
    using Setter = std::function<void(float share)>;

    Ref<Object> target;
    float seconds = 0;
    std::function<Setter()> begin;  ///< Reads the value to start from, once the delay is over.
    Setter set;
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
    static void advance(TweenState& tween);

    std::vector<std::shared_ptr<TweenState>> tweens_;
    /// The target that each tween had when it began, side by side with them. A pooled monster cancels its tweens
    /// each time it is taken, and looking through these costs no visit to the hundreds of other tweens.
    std::vector<const Object*> targets_;
};

}  // namespace ombrevale
