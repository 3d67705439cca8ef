#include "controls/buttons/button_timer.h"
#include "controls/buttons/enable_button.h"
#include "controls/buttons/my_button.h"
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
    build<MyButton>(R"({"MyButton": {"type": "Lesson", "enabled": false}})").OnClick();
    EXPECT_FALSE(waiting.get<Button>()->interactable);
    build<MyButton>(R"({"MyButton": {"type": "Lesson"}})").OnClick();
    EXPECT_TRUE(waiting.get<Button>()->interactable);
}

}  // namespace

}  // namespace ombrevale
