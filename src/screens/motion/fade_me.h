#pragma once

#include "flow/pause_hold.h"
#include "platform/scene/component.h"

namespace ombrevale {

class Button;
class CanvasGroup;
class SpriteRenderer;

/// Fades a panel in and out in real time. It can pause the game meanwhile, and let taps through once it is gone.
class FadeMe final : public Component {
public:
    float time = 0.2f;
    bool auto_fade_on_enable = false;
    Ref<CanvasGroup> canvas_group;
    Ref<SpriteRenderer> sprite_renderer;
    float steps = 10;
    bool auto_kill_on_fadeout = false;  ///< Then `parent` goes back to its pool.
    bool disable_on_fadeout = false;
    float fade_out_after = -1;
    Ref<Object> parent;
    bool auto_set_block_raycasts = false;
    bool auto_pause = false;
    Ref<Button> button;  ///< Locked until `minimum_lifetime` after a fade-in, against a tap meant for something else.
    float minimum_lifetime = 0.1f;

    /// These do nothing while its object is inactive.
    void FadeIn();
    void FadeOut();
    /// A tap on the panel fades it out, if the tap gate allows.
    void OnClick();

private:
    void onEnable() override;
    void _FadeIn();
    void _FadeOut();
    Routine fade(float from, float to);
    Routine fadeOutLater();
    void setAlpha(float alpha);
    void refreshBlocking();

    DESCRIBE_FIELDS(FadeMe, (), time, auto_fade_on_enable, canvas_group, sprite_renderer, steps, auto_kill_on_fadeout,
                    disable_on_fadeout, fade_out_after, parent, auto_set_block_raycasts, auto_pause, button,
                    minimum_lifetime)
};

/// A message in two pages: a tap swaps the first for the second, and another ends it.
class Fade_Telegram final : public Component {
public:
    Ref<FadeMe> from;
    Ref<FadeMe> to;
    bool pause = false;

    void OnClick();
    void OnClickDone();

private:
    /// A message put away before its end leaves the speed to whatever put it away.
    void onDisable() override { pause_.drop(); }

    PauseHold pause_;  ///< Held from the first page to the end, with `pause`.

    DESCRIBE_FIELDS(Fade_Telegram, (), from, to, pause)
};

}  // namespace ombrevale
