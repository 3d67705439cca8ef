/*
 * Plays fades, loops and pops over simulated time and checks the values they pass through and come
 * to rest on. The tests build a component from JSON, start it by a call or through its enable
 * setting, and move time on with runFor or step. Where the time scale is 0 the motion must still
 * finish, so it cannot depend on scaled time.
 */
#include <fmt/core.h>

#include "platform/core/time.h"
#include "platform/widgets/button.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/image.h"
#include "screens/motion/fade_me.h"
#include "screens/motion/global_tweener.h"
#include "screens/motion/soft_tweener.h"
#include "screens/widget_test.h"

namespace ombrevale {
namespace {

using MotionTest = WidgetTest;

TEST_F(MotionTest, AFadeOfAnyLengthEndsOnItsGoalAndLetsTapsThrough) {
    for (const float time : {0.0f, 0.2f, 0.25f, 0.5f, 1.0f, 2.0f}) {
        SCOPED_TRACE(time);
        auto& fader = build<FadeMe>(fmt::format(
            R"({{"CanvasGroup": {{}}, "FadeMe": {{"time": {}, "canvas_group": ".", "auto_set_block_raycasts": true}}}})",
            time));
        Time::setScale(0);
        fader.FadeOut();
        // The extra 0.3 s gives a fade of length 0 some frames too, and covers the last frame of
        // the longer ones; the alpha must then be exactly on its goal.
        runFor(time + 0.3f);
        EXPECT_EQ(fader.canvas_group->alpha, 0);
        EXPECT_FALSE(fader.canvas_group->blocks_pointer);

        fader.FadeIn();
        runFor(time + 0.3f);
        EXPECT_EQ(fader.canvas_group->alpha, 1);
        EXPECT_TRUE(fader.canvas_group->blocks_pointer);
    }
}

TEST_F(MotionTest, AMessageLocksItsButtonAtFirstAndLeavesByItself) {
    auto& fader = build<FadeMe>(R"({"Button": {}, "FadeMe": {"time": 0.2, "button": ".", "minimum_lifetime": 0.5,
        "auto_fade_on_enable": true, "fade_out_after": 2, "disable_on_fadeout": true}})");
    // The checks fall at about 0.5 s, 1.1 s and 2.6 s: still locked, unlocked, and switched off
    // once the 2 s wait and the 0.2 s fades are over.
    runFor(0.5f);
    EXPECT_FALSE(fader.button->interactable);
    runFor(0.6f);
    EXPECT_TRUE(fader.button->interactable);
    runFor(1.5f);
    EXPECT_FALSE(fader.object().activeSelf());
}

TEST_F(MotionTest, ABlipRunsInAPauseAndNeverGrowsFromItself) {
    auto& tweener = build<SoftTweener>(R"({"scale": [2, 2, 1], "SoftTweener": {"preset": "TinyUIBlip"}})");
    Time::setScale(0);
    float largest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        // The second Init comes eight frames after the first. Were the scale of that moment taken
        // as the new base, the peak could pass 2.2 and the rest scale would drift from 2.
        if (frame == 0 || frame == 8) tweener.Init();
        step();
        largest = std::max(largest, tweener.object().localScale().x);
    }
    EXPECT_NEAR(largest, 2.2f, 0.02f);
    EXPECT_EQ(tweener.object().localScale(), Vec3(2, 2, 1));
}

TEST_F(MotionTest, ALoopIsNotRestartedAndASoftStopRunsBack) {
    auto& tweener = build<SoftTweener>(R"({"SoftTweener": {"preset": "GentleSlow", "percent_scale": 2,
        "auto_tween_on_enable": true, "soft_pause_instead_of_reset": true}})");
    runFor(0.4f);
    tweener.Init();
    // No frame runs between Init, the stop and the first check, so a scale above 1.3 shows that
    // neither call snapped it back; the way down to 1 takes the frames that follow.
    tweener.StopMeNow();
    EXPECT_GT(tweener.object().localScale().x, 1.3f);
    runFor(1);
    EXPECT_EQ(tweener.object().localScale().x, 1);
}

TEST_F(MotionTest, APopOvershootsByItsLastTick) {
    auto& pop = build<GlobalTweener>(R"({"Image": {}, "GlobalTweener": {"scale_me": ".", "image": "."}})");
    pop.sizeScaleTween(true);
    runFor(0.5f);
    // Three ticks bring the alpha to 1.0 and the scale to 0.997, still short of 1; the fourth
    // carries them to 1.3 and 1.006, where they stay.
    EXPECT_NEAR(pop.image->color.a, 0.1f + 4 * 0.3f, 1e-4f);
    EXPECT_NEAR(pop.object().localScale().x, 0.97f + 4 * 0.009f, 1e-4f);
}

}  // namespace

}  // namespace ombrevale
