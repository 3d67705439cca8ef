#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/drawing/sprite.h"
#include "platform/scene/component.h"

namespace ombrevale {

/// One motion of a picture. Each list is spread evenly over `seconds`; an empty one changes nothing.
struct AnimationClip {
    std::map<std::string, float> when;  ///< Parameter values that it needs; true is 1.
    std::string trigger;                ///< With one it plays once when that is pulled; without, it loops.
    float seconds = 1;
    std::vector<Sprite> frames;
    std::vector<Vec2> scale;
    std::vector<Vec2> offset;
    std::vector<float> rotation;
    bool flip_x = false;

    DESCRIBE_FIELDS(AnimationClip, (), when, trigger, seconds, frames, scale, offset, rotation, flip_x)
};

/// A file of `assets/animations/`: a list of clips, of which the first that fits the parameters plays.
class AnimatorController {
public:
    /// Empty when there is no such file.
    static AnimatorController find(std::string_view path);

    explicit operator bool() const { return clips != nullptr; }

    std::shared_ptr<const std::vector<AnimationClip>> clips;
};

/// Animates the `SpriteRenderer` of its object. It changes only what is drawn, never the renderer or the object.
class Animator final : public Component {
public:
    /// What the picture looks like at this moment.
    struct Frame {
        const Sprite* sprite = nullptr;
        Vec2 scale{1, 1};
        Vec2 offset;
        float rotation = 0;
    };

    AnimatorController controller;
    bool real_time = false;
    float speed = 1;

    void setFloat(std::string_view parameter, float value);
    void setInteger(std::string_view parameter, int value) { setFloat(parameter, static_cast<float>(value)); }
    void setBool(std::string_view parameter, bool value) { setFloat(parameter, value ? 1 : 0); }
    /// 0 for a parameter never set.
    float getFloat(std::string_view parameter) const;
    void setTrigger(std::string_view trigger);

    Frame frame() const;

private:
    void onEnable() override;
    double clock() const;
    const AnimationClip* firstFitting(std::string_view trigger) const;

    std::vector<std::pair<std::string, float>> parameters_;
    std::string trigger_;
    double triggered_at_ = 0;

    DESCRIBE_FIELDS(Animator, (), controller, real_time, speed)
};

}  // namespace ombrevale
