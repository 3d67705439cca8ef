/*
 * Checks the small signs that float over the level: rising numbers, health bars and signals. Some
 * tests run a whole level and take the objects from the Zoo's pools, others build a lone object
 * and call Init or UpdateStatus directly. What counts is when a sign hides, since a pooled one
 * must be inactive once it is done.
 */
#include "controls/controls_test.h"

#include "flow/util/get.h"
#include "flow/zoo.h"
#include "monsters/body.h"
#include "monsters/hit_me.h"
#include "platform/data/json.h"
#include "platform/drawing/camera.h"
#include "platform/scene/scene.h"
#include "platform/widgets/text.h"
#include "screens/eagle_eyes.h"
#include "screens/floating/hit_me_status_bar.h"
#include "screens/floating/stat_change_floaty.h"

namespace ombrevale {
namespace {

class Floating : public ControlsTest {};

TEST_F(Floating, TheDreamsTextRisesOnScreenAndReturnsToItsPool) {
    startLateLevel();
    const Ref<Floaty> floaty = Zoo::Instance->take<Floaty>(Get::dreams_floaty, true);
    floaty->Init({38, 18, 0}, "7", true);
    const float start = floaty->myText->position().y;
    runFor(1);
    EXPECT_GT(floaty->myText->position().y, start);
    EXPECT_TRUE(Camera::view().contains(floaty->myText->position2D()));
    runFor(1);
    EXPECT_FALSE(floaty->object().activeSelf());
    // The text is checked apart from its floaty, as it must vanish from the screen too. Below,
    // returnAll has to hide it in the middle of its rise.
    EXPECT_FALSE(floaty->myText->object().activeInHierarchy());

    floaty->Init({38, 18, 0}, "8", true);
    Zoo::Instance->returnAll();
    EXPECT_FALSE(floaty->myText->object().activeInHierarchy());
}

TEST_F(Floating, AChangeIsRoundedSignedAndColoured) {
    boot();
    const Ref<Object> object = Scene::build(Json::parse(R"({
        "Stat_Change_Floaty": {"numeric_type": "All", "my_parent": "./rise", "text": "./rise"},
        "children": {"rise": {"Text": {}}}})",
                                                        "floaty"));
    Stat_Change_Floaty& floaty = *object->get<Stat_Change_Floaty>();

    // One decimal is kept. 0.25 is an exact tie and goes to the even digit, +0.2, while -1.35 as a
    // float lies just beyond the tie and gives -1.4.
    floaty.Init({}, 0.25f);
    EXPECT_EQ(floaty.text->text, "+0.2");
    EXPECT_EQ(floaty.text->color, floaty.positive_color);
    floaty.Init({}, -1.35f);
    EXPECT_EQ(floaty.text->text, "-1.4");
    EXPECT_EQ(floaty.text->color, floaty.negative_color);
    // 0.04 rounds to zero, so there is nothing to show and the object hides itself.
    floaty.Init({}, 0.04f);
    EXPECT_EQ(floaty.text->text, "");
    EXPECT_FALSE(object->activeSelf());

    floaty.numeric_type = Stat_Change_Floaty::Numeric_Type::Positive;
    floaty.Init({}, -3.0f);
    EXPECT_FALSE(object->activeSelf());
}

TEST_F(Floating, AHealthBarShowsOnlyOnAHurtMonster) {
    startEngine();
    HitMeStatusBar& health = *Scene::create("monster")->add<HitMeStatusBar>();
    Object& bar = *(health.my_status_bar = Scene::create("bar"));
    health.Init(10);
    // With a full health of 10 the width is the share left: 5 gives 0.5, 10.5 goes past full to
    // 1.05, and -2 stops at 0.
    for (const auto& [left, width] : {std::pair{5.0f, 0.5f}, {10.5f, 1.05f}, {-2.0f, 0.0f}}) {
        health.UpdateStatus(left);
        EXPECT_TRUE(bar.activeSelf());
        EXPECT_FLOAT_EQ(bar.localScale().x, width);
    }
    // Only 0.03 below full counts as unhurt, so the bar hides.
    health.UpdateStatus(9.97f);
    EXPECT_FALSE(bar.activeSelf());
}

TEST_F(Floating, AMapFloatyThatLeavesTheViewAndASpentSignalGoBackToTheirPools) {
    // The template has to be written before the level starts, so that the pool can find it.
    writeAsset("templates/signal.json", R"({"SignalRetired": {"temporary": true, "duration": 0.5}})");
    startLateLevel();
    const Ref<Object> signal = Zoo::Instance->getObject("signal", true);
    const Ref<Floaty> floaty = Zoo::Instance->take<Floaty>("Tutorial/Rewards/reward_killer_floaty", true);
    floaty->Init({}, false);
    step(2);
    // Moves the floaty out of view; the signal must outlast it and go after its own half second.
    floaty->object().setPosition(Vec2{0, 20});
    step(2);
    EXPECT_FALSE(floaty->object().activeSelf());
    EXPECT_TRUE(signal->activeSelf());
    runFor(0.6f);
    EXPECT_FALSE(signal->activeSelf());
}

TEST_F(Floating, AHealthBarHidesUnderAnOverpass) {
    startLateLevel();
    const Ref<HitMe> walker = spawnMonster("Soldier");
    const Object& gauge = walker->object().getInChildren<HitMeStatusBar>()->object();
    // Waits for the monster to go under first and to come out after that, so the bar is seen to
    // return.
    for (const bool hidden : {true, false}) {
        ASSERT_TRUE(waitUntil([&] { return walker->my_body->amHidden() == hidden; }));
        EXPECT_NE(gauge.activeInHierarchy(), hidden);
    }
}

}  // namespace
}  // namespace ombrevale
