/*
 * Fades a panel by stepping its alpha in a routine that waits in real time, so a paused game does
 * not hold it up. Calls and taps lead to _FadeIn or _FadeOut, which start fade(); after its last
 * step that may retire the panel or unlock its button. Each step goes through setAlpha, which also
 * updates whether the panel blocks taps. Fade_Telegram chains two such panels.
 */
#include "screens/motion/fade_me.h"

#include "flow/peripheral.h"
#include "flow/zoo.h"
#include "platform/drawing/sprite_renderer.h"
#include "platform/widgets/button.h"
#include "platform/widgets/canvas.h"
#include "screens/eagle_eyes.h"

namespace ombrevale {
namespace {

constexpr float faintest_solid_alpha = 0.02f;

}  // namespace

void FadeMe::onEnable() {
    if (auto_fade_on_enable) _FadeIn();
    // Without a fade-in, blocking must still match the alpha that the panel wakes up with.
    refreshBlocking();
    if (fade_out_after > 0) startRoutine(fadeOutLater());
}

void FadeMe::FadeIn() {
    if (object().activeSelf()) _FadeIn();
}

void FadeMe::FadeOut() {
    if (object().activeSelf()) _FadeOut();
}

void FadeMe::_FadeIn() {
    if (button) button->interactable = false;
    startRoutine(fade(0, 1));
    if (auto_pause) Peripheral::Instance->Pause(true);
}

void FadeMe::_FadeOut() {
    if (auto_pause) Peripheral::Instance->ChangeTime(TimeScale::Normal);
    startRoutine(fade(1, 0));
}

void FadeMe::OnClick() {
    if (!EagleEyes::blocks("FadeMe")) _FadeOut();
}

Routine FadeMe::fadeOutLater() {
    co_await WaitForRealSeconds{fade_out_after};
    _FadeOut();
}

Routine FadeMe::fade(float from, float to) {
    // Counted in whole steps: a sum of times can fall short and leave a faded panel catching taps.
    for (int step = 0; time > 0 && static_cast<float>(step) < steps; ++step) {
        // With the defaults, a fade-in shows 0, 0.1 and so on up to 0.9, each for 0.02 seconds.
        setAlpha(lerp(from, to, static_cast<float>(step) / steps));
        co_await WaitForRealSeconds{time / steps};
    }
    // The loop stops one step short of the end value, and does not run at all when time or steps
    // is 0.
    setAlpha(to);

    if (to == 0) {
        if (auto_kill_on_fadeout && parent) Zoo::Instance->returnObject(parent);
        if (disable_on_fadeout) object().setActive(false);
    } else if (button) {
        if (minimum_lifetime > 0) co_await WaitForRealSeconds{minimum_lifetime};
        button->interactable = true;
    }
}

void FadeMe::setAlpha(float alpha) {
    if (canvas_group) canvas_group->alpha = alpha;
    if (sprite_renderer) sprite_renderer->color.a = alpha;
    refreshBlocking();
}

void FadeMe::refreshBlocking() {
    if (auto_set_block_raycasts && canvas_group)
        canvas_group->blocks_pointer = canvas_group->alpha >= faintest_solid_alpha;
}

void Fade_Telegram::OnClick() {
    if (EagleEyes::blocks("Fade_Telegram")) return;
    from->OnClick();
    to->FadeIn();
    if (pause) pause_.take();
}

void Fade_Telegram::OnClickDone() {
    pause_.release();
    to->OnClick();
}

}  // namespace ombrevale
