/*
 * Runs one tween at a time on a target, set up from a preset's row or from the component's own
 * fields. Init first tries to resume a paused tween, and otherwise startTween applies the preset,
 * cancels what runs on the target and builds a new one. The flag tweening spans start to stop,
 * while initialized stays set after the first start, so that later ones reuse the scale or colour
 * measured then.
 */
#include "screens/motion/soft_tweener.h"

#include <algorithm>
#include <array>

#include "platform/core/log.h"
#include "platform/drawing/drawable.h"

namespace ombrevale {
namespace {

using Type = SoftTweener::TweenType;
using enum SoftTweenerPreset;

struct Preset {
    SoftTweenerPreset name;
    Type type;
    float time;
    Ease ease;
    int pingpong = -1;
    float duration = 0;  ///< Of a blip.
    float delay = 0;
    float growth = 0;  ///< The tiny blips bring their own scale, and run in real time.
};

constexpr std::array<Preset, 12> presets{{
    {DefaultFastButton, Type::Scale, 0.3f, Ease::CircIn},
    {DefaultSlowButton, Type::Scale, 0.7f, Ease::SineInOut},
    {UIBlip, Type::Scale, 0.3f, Ease::QuadIn, 1, 0.3f},
    {UI3Blips, Type::Scale, 0.3f, Ease::QuadIn, -1, 0.9f, 0.1f},
    {GentleSlow, Type::Scale, 0.7f, Ease::SineInOut},
    {DefaultSlowButtonAlpha, Type::ColorChange, 0.7f, Ease::CubicIn},
    {GentleSlowAlpha, Type::ColorChange, 1.5f, Ease::SineInOut},
    {FastPlane, Type::ColorChange, 0.5f, Ease::QuadIn},
    {SlowPlane, Type::ColorChange, 1, Ease::QuadIn},
    {SlowPlaneGentle, Type::ColorChange, 1, Ease::SineInOut},
    {TinyUIBlip, Type::Scale, 0.2f, Ease::CircInOut, 1, 0.2f, 0, 1.1f},
    {VeryTinyUIBlip, Type::Scale, 0.1f, Ease::CircInOut, 1, 0.2f, 0, 1.05f},
}};

}  // namespace

void SoftTweener::onEnable() {
    if (auto_tween_on_enable) Init();
}

bool SoftTweener::oneTimeTween() const {
    return preset == UIBlip || preset == TinyUIBlip || preset == VeryTinyUIBlip;
}

void SoftTweener::changePresetType(SoftTweenerPreset new_preset) {
    preset = new_preset;
    // Otherwise Init would return at once while a looping tween counts as running.
    tweening = false;
    Init();
}

void SoftTweener::Init() {
    if (tweening && !oneTimeTween()) return;
    if (!target) target = &object();
    if (!resume() && !startTween()) return;
    tweening = true;
    // Set only after startTween, since prepareScale and prepareColor take their first measurements
    // while it is still false.
    initialized = true;
}

// False sends Init on to build a tween: either hard pausing is off, or there is no tween to carry
// on.
bool SoftTweener::resume() {
    if (!pause_instead_of_reset) return false;
    if (std::exchange(soft_pause_instead_of_reset, false)) {
        Log::error(object().name + " Tween is configured to both pause and soft pause! Doing a hard pause.\n");
    }
    if (tween) tween.resume();
    return static_cast<bool>(tween);
}

void SoftTweener::applyPreset() {
    const auto* row = std::ranges::find(presets, preset, &Preset::name);
    // Null has no row, so the component's own settings stand.
    if (row == presets.end()) return;
    type = row->type;
    time = row->time;
    softtweentype = row->ease;
    pingpong = row->pingpong;
    duration = row->duration > 0 ? row->duration : endless;
    delay = row->delay;
    if (row->growth > 0) {
        percent_scale = row->growth;
        ignoreTimeScale = true;
        hold_z_constant = true;
    }
}

bool SoftTweener::startTween() {
    applyPreset();
    Tween::cancelAll(*target);
    switch (type) {
        case Type::ColorChange:
            if (!prepareColor()) return false;
            tween = Tween::color(*target, my_color, time);
            break;
        case Type::Rotate: tween = Tween::rotate(*target, value, time); break;
        case Type::Scale:
            prepareScale();
            tween = Tween::scale(*target, vector, time);
            break;
        default: return false;
    }
    tween.setRealTime(ignoreTimeScale);
    if (delay > 0) tween.setDelay(delay);
    if (softtweentype != Ease::None) tween.setEase(softtweentype);
    // -1 passes this test and loops for ever; only no_loop, at -99, leaves the tween without a
    // ping-pong.
    if (pingpong > no_loop) tween.setPingPong(pingpong);
    return true;
}

void SoftTweener::prepareScale() {
    // On the first start a target at scale 2 with a percent_scale of 1.1 gets 2.2 to reach. Later
    // starts put it back to 2, so a blip cut short does not grow from wherever it stopped.
    if (percent_scale > -1 && !initialized) {
        init_vector = target->localScale();
        vector = {init_vector.xy() * percent_scale, vector.z};
    } else {
        target->setLocalScale(init_vector);
    }
    if (hold_z_constant) vector.z = init_vector.z;
}

bool SoftTweener::prepareColor() {
    const Ref<Drawable> picture = target->get<Drawable>();
    if (!picture) {
        Log::error(object().name + " SOFTTWEENER of type ColorChange is missing both an SpriteRenderer and an Image\n");
        return false;
    }
    // Measured once, because on a later start the picture may still show a colour from the middle
    // of a tween.
    if (!initialized) init_color = picture->color;
    picture->color = init_color;
    return true;
}

void SoftTweener::StopMeNow() {
    // A second stop, such as onDisable after an explicit one, does nothing.
    if (!std::exchange(tweening, false)) return;
    duration = endless;
    if (pause_instead_of_reset && tween) {
        tween.pause();
    } else if (soft_pause_instead_of_reset && tween) {
        tween.returnAndEnd();
    } else if (target) {
        Tween::cancelAll(*target);
    }
}

Routine SoftTweener::StopMeSoon() {
    constexpr float shortest_blip = 0.05f;
    constexpr float grace = 0.1f;
    if (!tweening) co_await WaitForNextFrame{};
    // Tweens without a blip's duration hold endless, which is -99, so they pass this test and stop
    // at once.
    if (duration <= shortest_blip) {
        StopMeNow();
        co_return;
    }
    duration = -shortest_blip;
    co_await WaitForRealSeconds{grace};
}

}  // namespace ombrevale
