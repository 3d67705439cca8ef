#include "platform/motion/tween_runner.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/drawing/drawable.h"

namespace ombrevale {
namespace {

/// Unclamped, since a curve may overshoot.
template <class T>
T mix(T from, T to, float share) {
    return from * (1 - share) + to * share;
}

Vec3 asVec3(const TweenState::Value& value) {
    return {value[0], value[1], value[2]};
}
Color asColor(const TweenState::Value& value) {
    return {value[0], value[1], value[2], value[3]};
}

TweenState::Value read(const TweenState& tween, const Object& target) {
    const auto fromVec3 = [](Vec3 value) { return TweenState::Value{value.x, value.y, value.z}; };
    switch (tween.channel) {
        case TweenChannel::Scale: return fromVec3(target.localScale());
        case TweenChannel::Rotation: return {target.localRotation()};
        case TweenChannel::Position: return fromVec3(target.localPosition());
        case TweenChannel::Color: {
            const Color color = tween.drawable->color;
            return {color.r, color.g, color.b, color.a};
        }
        case TweenChannel::Alpha: return {tween.drawable->color.a};
    }
    return {};
}

void write(const TweenState& tween, Object& target, float share) {
    switch (tween.channel) {
        case TweenChannel::Scale: target.setLocalScale(mix(asVec3(tween.from), asVec3(tween.to), share)); break;
        case TweenChannel::Rotation: target.setLocalRotation(mix(tween.from[0], tween.to[0], share)); break;
        case TweenChannel::Position: target.setLocalPosition(mix(asVec3(tween.from), asVec3(tween.to), share)); break;
        case TweenChannel::Color: tween.drawable->color = lerp(asColor(tween.from), asColor(tween.to), share); break;
        case TweenChannel::Alpha: tween.drawable->color.a = mix(tween.from[0], tween.to[0], share); break;
    }
}

}  // namespace

std::shared_ptr<TweenState> TweenRunner::add(TweenState tween) {
    targets_.push_back(tween.target.get());
    return tweens_.emplace_back(std::make_shared<TweenState>(std::move(tween)));
}

void TweenRunner::advance() {
    // Each tween lies in a block of its own, and most do little in a frame, so waiting for each is most of the cost.
    constexpr std::size_t look_ahead = 4;
    for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
        if (i + look_ahead < count) __builtin_prefetch(tweens_[i + look_ahead].get());
        TweenState& tween = *tweens_[i];
        Object* target = tween.ended ? nullptr : tween.target.get();
        // Marked here, a tween whose target is gone leaves the list below without another look at its target. One
        // whose target goes later in the frame is no longer live either, and leaves it in the next.
        if (!target || (!tween.paused && !guarded("In a tween", [&] { advance(tween, *target); }))) tween.ended = true;
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        if (tweens_[i]->ended) continue;
        if (kept != i) {
            tweens_[kept] = std::move(tweens_[i]);
            targets_[kept] = targets_[i];
        }
        ++kept;
    }
    tweens_.resize(kept);
    targets_.resize(kept);
}

void TweenRunner::cancelAll(const Object& target) {
    // Hundreds of targets and a match or two: a bare search runs through them without rereading the list after each
    // write.
    const auto end = targets_.end();
    for (auto found = std::find(targets_.begin(), end, &target); found != end;
         found = std::find(found + 1, end, &target)) {
        tweens_[static_cast<std::size_t>(found - targets_.begin())]->ended = true;
    }
}

void TweenRunner::advance(TweenState& tween, Object& target) {
    constexpr float shortest = 0.001f;
    const float seconds = std::max(shortest, tween.seconds);
    const float delta = tween.real_time ? Time::realDelta() : Time::delta();
    if (tween.delay > 0) {
        tween.delay -= delta;
        return;
    }
    if (delta == 0) return;
    if (!tween.begun) {
        tween.from = read(tween, target);
        tween.begun = true;
    }

    tween.elapsed += delta;
    while (tween.elapsed >= seconds && tween.legs_left != 1) {
        tween.elapsed -= seconds;
        tween.backwards = !tween.backwards;
        if (tween.legs_left > 1) --tween.legs_left;
    }
    const float share = clamp01(tween.elapsed / seconds);
    write(tween, target, eased(tween.ease, tween.backwards ? 1 - share : share));
    tween.ended = tween.elapsed >= seconds;
    if (tween.ended && tween.on_complete) tween.on_complete();
}

}  // namespace ombrevale
