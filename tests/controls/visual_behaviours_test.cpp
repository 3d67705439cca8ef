/*
 * Builds visual behaviours from JSON one at a time, runs frames and reads the colour, layer, size
 * or rotation they leave behind. Several are started twice or switched off and on, as their timers
 * and starting values must be fresh for each run.
 */
#include <fmt/core.h>

#include "controls/visuals/bouncy.h"
#include "controls/visuals/glowing_chain.h"
#include "controls/visuals/play_n_pause.h"
#include "controls/visuals/resize_arrow.h"
#include "controls/visuals/rotate_me.h"
#include "controls/visuals/tidying.h"
#include "flow/util/get.h"
#include "platform/drawing/particle_system.h"
#include "platform/drawing/sprite_renderer.h"
#include "platform/physics/collider.h"
#include "screens/widget_test.h"

namespace ombrevale {
namespace {

using VisualBehavioursTest = WidgetTest;

TEST_F(VisualBehavioursTest, AChainStartsAsAWaveAndPutsItselfOut) {
    std::string links = R"("0": {"SpriteRenderer": {}})";
    // Adds links 1 to 12 to link 0, thirteen in all. The doubled braces are the formatter's way of
    // writing single ones.
    for (int i = 1; i < 13; ++i) links += fmt::format(R"(, "{}": {{"SpriteRenderer": {{}}}})", i);
    auto& chain = build<GlowingChain>(R"({"active": false, "GlowingChain": {}, "children": {)" + links + "}}");

    // Built inactive, so switching it on is what starts the wave. Link 12 has the same alpha as
    // link 0, after the faintest at link 11.
    chain.object().setActive(true);
    for (const auto& [link, alpha] : {std::pair{0, 0.25f}, {5, 1.0f}, {11, 0.1f}, {12, 0.25f}}) {
        EXPECT_NEAR(chain.object().child(link)->get<SpriteRenderer>()->color.a, alpha, 1e-4f) << link;
    }
    runFor(6);
    EXPECT_FALSE(chain.object().activeSelf());

    chain.object().setActive(true);
    // Keeps the chain lit: it is still on after 10 seconds, where it had put itself out within 6
    // before.
    chain.TurnMeOn(true);
    runFor(10);
    EXPECT_TRUE(chain.object().activeSelf());
}

TEST_F(VisualBehavioursTest, AGrowingShotLeavesTheSparkleLayerHalfWay) {
    auto& shot = build<ResizeArrow>(R"({"layer": 15, "ResizeArrow": {"duration": 1}})");
    // The second life follows a switch off and on. It must start in the sparkle layer again and
    // end at the same size, so growth does not add up over lives.
    for (int life = 0; life < 2; ++life) {
        runFor(0.3f);
        EXPECT_EQ(shot.object().layer(), Get::sparkleLayer);
        runFor(1.2f);
        EXPECT_EQ(shot.object().layer(), 15);
        EXPECT_NEAR(shot.object().localScale().x, 0.95f * std::sqrt(3.0f), 1e-3f);
        shot.object().setActive(false);
        shot.object().setActive(true);
    }
}

TEST_F(VisualBehavioursTest, ARequestedEffectStartsItsTimeOver) {
    auto& effect = build<PlayNPause>(
        R"({"ParticleSystem": {"play_on_enable": false}, "PlayNPause": {"particleSystem": ".", "waitTime": 2}})");
    effect.StartMe();
    runFor(1.5f);
    // Restarts the two-second wait. Three seconds after the first start the effect still plays, as
    // only 1.5 have passed since this one; one more second makes 2.5 and ends it.
    effect.StartMe();
    runFor(1.5f);
    EXPECT_TRUE(effect.particleSystem->isPlaying());
    runFor(1);
    EXPECT_FALSE(effect.particleSystem->isPlaying());
}

TEST_F(VisualBehavioursTest, ABounceDiesAwayAfterItsLifetime) {
    auto& bouncy = build<Bouncy>(R"({"CircleCollider": {}, "Bouncy": {}})");
    Collider& collider = *bouncy.get<Collider>();
    bouncy.Init(collider, 2, 1);
    runFor(0.9f);
    EXPECT_FLOAT_EQ(collider.getMaterial().bounciness, 0.8f);
    // Brings the time to 1.6 seconds. The bounce was still 0.8 at 0.9 seconds and must now be
    // exactly zero.
    runFor(0.7f);
    EXPECT_EQ(collider.getMaterial().bounciness, 0);
}

TEST_F(VisualBehavioursTest, ABillboardStaysUprightOnASpinningParent) {
    const Object& sign =
        build<Billboard>(R"({"RotateMe": {"speed": 90}, "children": {"sign": {"Billboard": {}}}})").object();
    runFor(1);
    // The parent may be off by up to 2 degrees after its second at speed 90, while the sign has to
    // cancel the turn almost exactly.
    EXPECT_NEAR(sign.parent()->rotation(), 90, 2);
    EXPECT_NEAR(sign.rotation(), 0, 1e-3f);
}

TEST_F(VisualBehavioursTest, WhatIsNotMeantForPlayersGoesWhenItStarts) {
    EXPECT_FALSE(build<EnableInEditorOrNot>(R"({"EnableInEditorOrNot": {}})").object().activeSelf());
    EXPECT_TRUE(
        build<EnableInEditorOrNot>(R"({"EnableInEditorOrNot": {"enable_in_device": true}})").object().activeSelf());
}

TEST_F(VisualBehavioursTest, JunkKeepsOnlyItsFirstChild) {
    Object& bin = build<Junk>(R"({"Junk": {}})").object();
    for (const char* name : {"first", "second", "third"}) Scene::create(name, &bin);
    // The children were added after the bin was built, and one step is enough to clear out the
    // later two.
    step();
    ASSERT_EQ(bin.childCount(), 1);
    EXPECT_EQ(bin.child(0)->name, "first");
}

}  // namespace

}  // namespace ombrevale
