/*
 * Builds labels and a gauge from scene JSON and checks what is shown, how large a bar gets and
 * where the gauge stops, then checks the sizes looked up for a screen ratio. The widget tests go
 * through build, whose one step lets the object start before the test touches it. The ratio tests
 * call a plain function and use no fixture.
 */
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "screens/aspect_ratio_stat.h"
#include "screens/labels/meter.h"
#include "screens/labels/my_label.h"
#include "screens/labels/my_text.h"
#include "screens/texts/script_localization.h"
#include "screens/widget_test.h"

namespace ombrevale {
namespace {

using LabelTest = WidgetTest;

TEST_F(LabelTest, AHiddenHeroStaysHiddenUntilItIsReset) {
    auto& label = build<MyLabel>(R"({"MyLabel": {"toytype": "Hero", "button": "./button", "ui_button": "./button"},
        "children": {"button": {"Button": {}, "MyButton": {}}}})");
    label.SetInteractable(false);
    EXPECT_FALSE(isShown("button"));

    // Hiding comes before SetInteractable(true) on purpose: the button's own flag then turns on
    // while the object stays out of sight, so the two states are kept apart.
    label.SetHidden(true);
    label.SetInteractable(true);
    EXPECT_FALSE(isShown("button"));
    EXPECT_TRUE(label.button->interactable);

    label.ResetButton();
    label.SetActive(true);
    EXPECT_TRUE(isShown("button"));
}

TEST_F(LabelTest, ADefenceIsABarOrAWord) {
    const auto& label = build<MyLabel>(
        R"({"size": 1, "Image": {}, "Text": {}, "MyLabel": {"image_labels": [{"image": ".", "text": "."}]}})");
    const MyImageLabel& bar = label.image_labels.front();
    bar.setLabel("Fear", 3);
    EXPECT_EQ(label.object().size(), Vec2(6, 1));
    EXPECT_EQ(bar.image->repeats.x, 3);

    // The same bar changes from three repeats to none, so a word must not leave old repeats behind
    // it.
    bar.setLabel("Fear", MyImageLabel::immune);
    EXPECT_EQ(bar.getText(), "Fear" + ScriptLocalization::Immune());
    EXPECT_EQ(bar.image->repeats.x, 0);
}

TEST_F(LabelTest, AScaleGaugeStopsAtFull) {
    auto& gauge = build<Meter>(R"({"Meter": {"meter": ".", "capacity": 4}})");
    gauge.UpdateMeter(1);
    EXPECT_EQ(gauge.object().localScale().x, 0.25f);
    // 9 / 4 would give a scale of 2.25; the gauge is held at 1 and counts as full.
    gauge.UpdateMeter(9);
    EXPECT_EQ(gauge.object().localScale().x, 1);
    EXPECT_TRUE(gauge.GetFull());
}

TEST(AspectRatio, RowsAreMatchedInterpolatedOrDrawnThroughTheOrigin) {
    // For 1.25, narrower than 4:3, the expected value follows a line through the origin: 7.05 *
    // 1.25 / 1.33 = 6.6259.
    for (const auto& [ratio, half_height] :
         {std::pair{16.0f / 9, 5.75f}, {4.0f / 3, 7.05f}, {1.9f, 5.4112f}, {2.4f, 5.2315f}, {1.25f, 6.6259f}}) {
        EXPECT_NEAR(getClosestAspectRatio(ratio).OrthoSize, half_height, 1e-3f) << ratio;
    }
}

TEST(AspectRatio, AFlatterScreenThanEveryRowKeepsTheCanvasWidthAndDoesNotGrowTheDisplay) {
    const AspectRatioStat flattest = getClosestAspectRatio(2.165333f);
    for (const float ratio : {2.2f, 2.333f, 2.4f}) {
        const AspectRatioStat row = getClosestAspectRatio(ratio);
        // CanvasY times the ratio is the canvas width, so CanvasY has to shrink as the ratio grows
        // past 2.165333.
        EXPECT_NEAR(row.CanvasY * ratio, flattest.CanvasY * flattest.ratio, 1e-3f) << ratio;
        EXPECT_EQ(row.BGScaleTo, flattest.BGScaleTo) << ratio;
    }
}

}  // namespace

}  // namespace ombrevale
