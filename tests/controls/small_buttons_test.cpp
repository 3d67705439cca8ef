/*
 * Builds small button widgets from JSON, sends them clicks and pointer events directly, and runs
 * frames to see what time does to them. The timings matter: waits are chosen just short of or just
 * past the limits set in the JSON.
 */
#include "controls/buttons/button_timer.h"
#include "controls/buttons/enable_button.h"
#include "controls/buttons/my_button.h"
#include "controls/buttons/slow_button.h"
#include "platform/core/time.h"
#include "platform/widgets/button.h"
#include "screens/motion/fade_me.h"
#include "screens/widget_test.h"

namespace ombrevale {
namespace {

using SmallButtonsTest = WidgetTest;

TEST_F(SmallButtonsTest, ATimerDismissesItsMessageButNotInAPause) {
    const auto& timer = build<Button_Timer>(
        R"({"FadeMe": {"disable_on_fadeout": true}, "Button_Timer": {"my_fademe": ".", "maximum_lifespan": 1}})");
    // At scale zero, three seconds of frames use up none of the one-second lifespan. Once the
    // scale is back at 1, a run of 1.5 seconds passes it.
    Time::setScale(0);
    runFor(3);
    EXPECT_TRUE(timer.object().activeSelf());
    Time::setScale(1);
    runFor(1.5f);
    EXPECT_FALSE(timer.object().activeSelf());
}

TEST_F(SmallButtonsTest, ACommandOfTheAwaitedFamilyUnlocksAButton) {
    const auto& waiting =
        build<EnableButton>(R"({"Button": {"interactable": false}, "EnableButton": {"mytype": "Lesson"}})");
    build<MyButton>(R"({"MyButton": {"type": "Other"}})").OnClick();
    // The type matches here, but a disabled button sends no command, so the waiting button stays
    // locked.
    build<MyButton>(R"({"MyButton": {"type": "Lesson", "enabled": false}})").OnClick();
    EXPECT_FALSE(waiting.get<Button>()->interactable);
    build<MyButton>(R"({"MyButton": {"type": "Lesson"}})").OnClick();
    EXPECT_TRUE(waiting.get<Button>()->interactable);
}

TEST_F(SmallButtonsTest, ALongPressShowsTheHintAndAShortOneOrADragDoesNot) {
    auto& button = build<Slow_Button>(R"({"Slow_Button": {"pop_up": "./hint", "timer": 0.4},
                                          "children": {"hint": {"active": false}}})");
    const Object& hint = *button.pop_up;
    const PointerEvent event{};
    // Idle frames first: a press must still be timed from the frame it comes in.
    runFor(1);
    button.onPointerDown(event);
    runFor(0.3f);
    // Released after 0.3 of the 0.4 seconds. The further second shows that the hint does not turn
    // up late either.
    button.onPointerUp(event);
    runFor(1);
    EXPECT_FALSE(hint.activeSelf());

    button.onPointerClick(event);
    button.onPointerDown(event);
    runFor(0.2f);
    button.onDrag(event);
    runFor(1);
    EXPECT_FALSE(hint.activeSelf());

    button.onPointerDown(event);
    runFor(0.3f);
    EXPECT_FALSE(hint.activeSelf());
    // Makes 0.5 seconds in all, past the 0.4 of the timer, while the finger is still down.
    runFor(0.2f);
    EXPECT_TRUE(hint.activeSelf());
}

}  // namespace

}  // namespace ombrevale
