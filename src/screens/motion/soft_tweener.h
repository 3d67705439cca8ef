#pragma once

#include "platform/motion/tween.h"
#include "platform/scene/component.h"

namespace ombrevale {

enum class SoftTweenerPreset : int {
    Null,
    DefaultFastButton,
    DefaultSlowButton,
    UIBlip,
    UI3Blips,
    GentleSlow,
    DefaultSlowButtonAlpha,
    GentleSlowAlpha,
    FastPlane,
    SlowPlane,
    SlowPlaneGentle,
    TinyUIBlip,
    VeryTinyUIBlip
};
BOOST_DESCRIBE_ENUM(SoftTweenerPreset, Null, DefaultFastButton, DefaultSlowButton, UIBlip, UI3Blips, GentleSlow,
                    DefaultSlowButtonAlpha, GentleSlowAlpha, FastPlane, SlowPlane, SlowPlaneGentle, TinyUIBlip,
                    VeryTinyUIBlip)

/// Makes one object pulse, blip, turn or change colour, by a preset or by its own settings.
class SoftTweener final : public Component {
public:
    enum class TweenType : int { Scale, Rotate, ColorChange, Null };
    BOOST_DESCRIBE_NESTED_ENUM(TweenType, Scale, Rotate, ColorChange, Null)

    static constexpr int no_loop = -99;

    Ref<Object> target;  ///< Its own object when the scene names none.
    float delay = 0;
    Ease softtweentype = Ease::None;
    int pingpong = no_loop;  ///< -1 for ever.
    TweenType type = TweenType::Null;
    float time = 2;
    Vec3 vector = Vec3::all(1);       ///< The scale to reach.
    Vec3 init_vector = Vec3::all(1);  ///< The scale to start from.
    Color my_color;
    float value = 0;  ///< The angle to reach.
    bool auto_tween_on_enable = false;
    SoftTweenerPreset preset = SoftTweenerPreset::Null;
    bool ignoreTimeScale = false;
    bool tweening = false;  ///< From a start until it is stopped, even when the tween has run out.
    bool pause_instead_of_reset = false;
    bool soft_pause_instead_of_reset = false;  ///< Stopping lets the tween run back to its start.
    bool hold_z_constant = false;
    float percent_scale = -1;  ///< Above -1, the scale to reach is this times the target's at the first start.

    /// Starts the tween. While one runs, only the blips start over.
    void Init();
    void changePresetType(SoftTweenerPreset new_preset);
    void StopMeNow();
    /// Stops it, unless a blip is still playing out.
    Routine StopMeSoon();
    bool oneTimeTween() const;

private:
    static constexpr float endless = -99;

    void onEnable() override;
    void onDisable() override { StopMeNow(); }
    bool resume();
    void applyPreset();
    bool startTween();
    void prepareScale();
    bool prepareColor();

    Tween tween;
    Color init_color;
    float duration = endless;
    bool initialized = false;

    DESCRIBE_FIELDS(SoftTweener, (), target, delay, softtweentype, pingpong, type, time, vector, init_vector, my_color,
                    value, auto_tween_on_enable, preset, ignoreTimeScale, pause_instead_of_reset,
                    soft_pause_instead_of_reset, hold_z_constant, percent_scale)
};

}  // namespace ombrevale
