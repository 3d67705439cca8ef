#include "platform/motion/tween.h"

#include "platform/drawing/drawable.h"
#include "platform/engine.h"
#include "platform/motion/tween_runner.h"

namespace ombrevale {
namespace {

float quad(float t) {
    return t * t;
}
float cubic(float t) {
    return t * t * t;
}
float sine(float t) {
    return 1 - std::cos(t * pi / 2);
}
float circle(float t) {
    return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
}
float back(float t) {
    constexpr float overshoot = 1.70158f;
    return t * t * ((overshoot + 1) * t - overshoot);
}

float easeOut(float (*curve)(float), float t) {
    return 1 - curve(1 - t);
}
float easeInOut(float (*curve)(float), float t) {
    return t < 0.5f ? curve(2 * t) / 2 : 1 - curve(2 - 2 * t) / 2;
}

std::shared_ptr<TweenState> start(Object& target, TweenChannel channel, TweenState::Value to, float seconds,
                                  Drawable* drawable = nullptr) {
    TweenState tween{&target, seconds, channel, drawable};
    tween.to = to;
    return Engine::current().tweens().add(std::move(tween));
}

}  // namespace

float eased(Ease ease, float share) {
    switch (ease) {
        case Ease::QuadIn: return quad(share);
        case Ease::QuadOut: return easeOut(quad, share);
        case Ease::QuadInOut: return easeInOut(quad, share);
        case Ease::CubicIn: return cubic(share);
        case Ease::CubicOut: return easeOut(cubic, share);
        case Ease::CubicInOut: return easeInOut(cubic, share);
        case Ease::SineIn: return sine(share);
        case Ease::SineOut: return easeOut(sine, share);
        case Ease::SineInOut: return easeInOut(sine, share);
        case Ease::CircIn: return circle(share);
        case Ease::CircOut: return easeOut(circle, share);
        case Ease::CircInOut: return easeInOut(circle, share);
        case Ease::BackOut: return easeOut(back, share);
        default: return share;
    }
}

Tween Tween::scale(Object& target, Vec3 to, float seconds) {
    return Tween(start(target, TweenChannel::Scale, {to.x, to.y, to.z}, seconds));
}

Tween Tween::rotate(Object& target, float to_degrees, float seconds) {
    return Tween(start(target, TweenChannel::Rotation, {to_degrees}, seconds));
}

Tween Tween::move(Object& target, Vec3 to_local, float seconds) {
    return Tween(start(target, TweenChannel::Position, {to_local.x, to_local.y, to_local.z}, seconds));
}

Tween Tween::color(Object& target, Color to, float seconds) {
    Drawable* drawable = target.get<Drawable>();
    if (!drawable) return {};
    return Tween(start(target, TweenChannel::Color, {to.r, to.g, to.b, to.a}, seconds, drawable));
}

Tween Tween::alpha(Object& target, float to, float seconds) {
    Drawable* drawable = target.get<Drawable>();
    if (!drawable) return {};
    return Tween(start(target, TweenChannel::Alpha, {to}, seconds, drawable));
}

void Tween::cancelAll(const Object& target) {
    Engine::current().tweens().cancelAll(target);
}

std::vector<Ref<Object>> Tween::runningTargets() {
    std::vector<Ref<Object>> targets;
    for (const auto& tween : Engine::current().tweens().all()) {
        if (tween->isLive()) targets.push_back(tween->target);
    }
    return targets;
}

Tween::operator bool() const {
    const auto tween = state_.lock();
    return tween && tween->isLive();
}

Tween& Tween::setDelay(float seconds) {
    if (const auto tween = state_.lock()) tween->delay = seconds;
    return *this;
}

Tween& Tween::setEase(Ease ease) {
    if (const auto tween = state_.lock()) tween->ease = ease;
    return *this;
}

Tween& Tween::setPingPong(int count) {
    if (const auto tween = state_.lock()) tween->legs_left = count > 0 ? 2 * count : -1;
    return *this;
}

Tween& Tween::setRealTime(bool real_time) {
    if (const auto tween = state_.lock()) tween->real_time = real_time;
    return *this;
}

Tween& Tween::onComplete(std::function<void()> call) {
    if (const auto tween = state_.lock()) tween->on_complete = std::move(call);
    return *this;
}

void Tween::pause() {
    if (const auto tween = state_.lock()) tween->paused = true;
}

void Tween::resume() {
    if (const auto tween = state_.lock()) tween->paused = false;
}

void Tween::returnAndEnd() {
    const auto tween = state_.lock();
    if (!tween) return;
    if (!tween->backwards) tween->elapsed = tween->seconds - tween->elapsed;
    tween->backwards = true;
    tween->legs_left = 1;
}

void Tween::cancel() {
    if (const auto tween = state_.lock()) tween->ended = true;
}

}  // namespace ombrevale
