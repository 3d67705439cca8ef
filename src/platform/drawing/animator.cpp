/*
 * Works out how an object's picture looks at this moment from a list of clips, the parameters and
 * the clock. Nothing is advanced between frames: `setTrigger` notes a time, and `frame` derives
 * the position in the clip from it at each call. A triggered clip goes before the looping one
 * until its time is over.
 */
#include "platform/drawing/animator.h"

#include "platform/core/engine_local.h"
#include "platform/core/time.h"
#include "platform/data/resources.h"
#include "platform/drawing/keyframes.h"
#include "platform/drawing/sprite_renderer.h"
#include "platform/scene/component_registry.h"

namespace ombrevale {
namespace {

EngineLocal<std::map<std::string, AnimatorController>> controllers;

Animator::Frame frameOf(const AnimationClip& clip, float share, bool loop) {
    Animator::Frame frame{nullptr, sampleKeys(clip.scale, share, Vec2{1, 1}, loop),
                          sampleKeys(clip.offset, share, Vec2{}, loop), sampleKeys(clip.rotation, share, 0.0f, loop)};
    if (!clip.frames.empty()) {
        // With 4 frames, a share of 0.6 gives 2.4 and so frame 2. The bound below matters when a
        // share just under 1 rounds up to 1 as a float.
        const auto index = static_cast<std::size_t>(toInt(share * static_cast<float>(clip.frames.size())));
        frame.sprite = &clip.frames[std::min(index, clip.frames.size() - 1)];
    }
    // Mirroring turns the sideways offset and the direction of rotation around as well.
    if (clip.flip_x) {
        frame.scale.x = -frame.scale.x;
        frame.offset.x = -frame.offset.x;
        frame.rotation = -frame.rotation;
    }
    return frame;
}

}  // namespace

AnimatorController AnimatorController::find(std::string_view path) {
    const std::string file = std::string("animations/").append(path);
    // Copies of a controller share one list of clips, so each file is parsed once. A missing file
    // leaves an empty entry, and the next call looks for it again.
    AnimatorController& controller = (*controllers)[file];
    if (!controller && Resources::exists(file)) {
        controller.clips = fromJson<std::shared_ptr<std::vector<AnimationClip>>>(Resources::json(file));
    }
    return controller;
}

void Animator::onEnable() {
    // A motion cut short by disabling does not resume.
    trigger_.clear();
    if (const Ref<SpriteRenderer> renderer = get<SpriteRenderer>()) renderer->animator_ = this;
}

void Animator::setFloat(std::string_view parameter, float value) {
    for (auto& [name, present] : parameters_) {
        if (name != parameter) continue;
        present = value;
        return;
    }
    parameters_.emplace_back(parameter, value);
}

float Animator::getFloat(std::string_view parameter) const {
    for (const auto& [name, value] : parameters_) {
        if (name == parameter) return value;
    }
    return 0;
}

void Animator::setTrigger(std::string_view trigger) {
    // A trigger that no clip answers at present is ignored, and does not cut off the one that is
    // playing.
    if (!firstFitting(trigger)) return;
    trigger_ = trigger;
    triggered_at_ = clock();
}

double Animator::clock() const {
    return real_time ? Time::preciseReal() : Time::preciseNow();
}

const AnimationClip* Animator::firstFitting(std::string_view trigger) const {
    if (!controller) return nullptr;
    // The match is exact. A parameter never set counts as 0, so a need for 0 holds from the start.
    const auto holds = [this](const auto& need) { return getFloat(need.first) == need.second; };
    for (const AnimationClip& clip : *controller.clips) {
        // `frame` divides by the clip's length, so clips without one are passed over here.
        if (clip.trigger == trigger && clip.seconds > 0 && std::ranges::all_of(clip.when, holds)) return &clip;
    }
    return nullptr;
}

Animator::Frame Animator::frame() const {
    // The clip is chosen anew at each call, so a changed parameter can swap or end it midway.
    if (const AnimationClip* once = trigger_.empty() ? nullptr : firstFitting(trigger_)) {
        // With speed 2 and a clip of 0.5 seconds, 0.1 seconds after the trigger the share is 0.4.
        const float share = static_cast<float>(clock() - triggered_at_) * speed / once->seconds;
        if (share < 1) return frameOf(*once, share, false);
    }
    const AnimationClip* loop = firstFitting("");
    if (!loop) return {};
    // Each object has a phase of its own, so that a crowd does not march in step.
    const double runs = clock() * static_cast<double>(speed / loop->seconds) + object().id() * std::numbers::phi;
    // The whole runs are dropped: 7.25 runs give a share of 0.25. The subtraction is done in
    // doubles, as a float would lose the fraction on a long clock.
    return frameOf(*loop, static_cast<float>(runs - std::floor(runs)), true);
}

}  // namespace ombrevale
