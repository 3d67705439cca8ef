/*
 * Checks how the scene and the Box2D solver work together: objects are built from scene data,
 * moved or pushed through RigidBody, and stepped, after which positions, velocities and journaled
 * callbacks are compared. The fixture's settings decide which pairs of layers meet, and the tests
 * choose their layers from these pairs. A physics step lasts 0.02 seconds of game time, on which
 * most of the expected numbers rest. Besides the simulation itself, the tests cover the order of a
 * frame, changes made during callbacks, and how solved poses are written back to the hierarchy.
 */
#include "platform/physics/physics.h"

#include <box2d/box2d.h>

#include "platform/core/strings.h"
#include "platform/core/time.h"
#include "platform/drawing/draw_list.h"
#include "platform/engine.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "platform/platform_test.h"

namespace ombrevale {
namespace {

class PhysicsTest : public PlatformTest {
protected:
    PhysicsTest() {
        // Layer 12 meets 26 and 23, and 14 meets 23; other pairs pass through each other. The base
        // class has already started an engine, so it is started again to take up these settings.
        writeJson("settings/physics", "{'meet': [[26, 12], [23, 12], [23, 14]]}");
        start();
    }

    // A ball of radius 0.2 that notes only the beginning and end of contacts, which keeps its
    // creation and enabling out of the journal.
    static Object& ball(const std::string& name, int layer, Vec2 position) {
        Object& object =
            build("{'name': '" + name + R"(', 'RigidBody': {'bullet': true}, 'CircleCollider': {'radius': 0.2},
                                'Probe': {'journaled': ['touch', 'leave']}})");
        object.setLayer(layer);
        object.setPosition(position);
        return object;
    }
};

// Notes "began" before its first wait, and then once after each kind of wait, so that the journal
// shows where in a frame each one resumes.
Routine noteEachWait(Ref<Probe> probe) {
    probe->note("began");
    co_await WaitForNextFrame{};
    probe->note("routine");
    co_await WaitForEndOfFrame{};
    probe->note("end-of-frame");
}

TEST_F(PhysicsTest, AFrameRunsItsStepsInOrderAndAPauseStopsOnlyThePhysics) {
    const std::string frame =
        "shot.start shot.fixed shot.touch shot.down shot.update shot.routine shot.repeat shot.late "
        "shot.end-of-frame shot.disable shot.destroy";
    for (const float scale : {1.0f, 0.0f}) {
        start();
        Time::setScale(scale);
        // No callback is called "nothing", so the monster stays silent. It overlaps the shot: the
        // centres are 0.3 apart, the radii add up to 0.4.
        ball("monster", 12, {0.3f, 0}).get<Probe>()->journaled = {"nothing"};
        Object& shot = ball("shot", 26, {});
        const Ref<Probe> probe = shot.get<Probe>();
        probe->journaled = split(frame, ' ');
        // Cuts "shot." off each entry, so the probe notes just what the expected frame lists.
        for (std::string& callback : probe->journaled) callback.erase(0, callback.find('.') + 1);
        probe->journaled.emplace_back("began");
        // Destroying takes effect at the end of the frame: the routine, the repeat and the late
        // update still run before disable and destroy.
        probe->when_updated = [&] { shot.destroy(); };

        probe->startRoutine(noteEachWait(probe));
        // startRoutine runs the routine up to its first wait before it returns.
        EXPECT_EQ(takeJournal(), "shot.began");
        probe->repeat([&] { probe->note("repeat"); }, 0, 0);
        press({});
        // At scale 0 the fixed step and the contact fall away, while input, updates and waits go
        // on.
        EXPECT_EQ(takeJournal(), scale > 0 ? frame : replaceAll(frame, "shot.fixed shot.touch ", "")) << scale;
    }
}

// Box2D derives a body's mass from its fixtures whenever these change, so the game's 4 has to be
// set again after the shield comes or goes.
TEST_F(PhysicsTest, TheSolverKeepsTheGamesMassThroughChangesOfShape) {
    Object& monster = build(R"({'layer': 12, 'RigidBody': {'mass': 4}, 'CircleCollider': {'radius': 0.2},
        'children': {'shield': {'layer': 12, 'CircleCollider': {'radius': 0.5}}}})");
    const Ref<RigidBody> body = monster.get<RigidBody>();
    step();
    for (const bool shielded : {false, true}) {
        monster.find("shield")->setActive(shielded);
        step();
        // Back to rest, so both passes measure a single push.
        body->setVelocity({});
        body->addForce({400, 0});
        step();
        // 400 / 4 * 0.02 seconds = 2.
        EXPECT_NEAR(body->velocity().x, 2, 1e-4) << shielded;
        EXPECT_EQ(body->velocity().y, 0);
    }
}

TEST_F(PhysicsTest, AForceAtActivationActsForOneStepAndAReusedBodyStartsAtRest) {
    Object& shot = ball("shot", 26, {});
    const Ref<RigidBody> body = shot.get<RigidBody>();
    shot.setActive(false);
    body->setMass(4);
    // Mass 4 gives a force of 400, which for one step makes a speed of 2. One second of game time
    // then carries the shot 2 units; a force that stayed on would carry it far beyond.
    shot.get<Probe>()->when_enabled = [&] { body->addForce({body->mass() * 100, 0}); };
    for (const float scale : {1.0f, 5.0f}) {
        Time::setScale(scale);
        shot.setPosition(Vec2{});
        shot.setActive(true);
        // At scale 5, 0.2 real seconds are the same one second of game time.
        runFor(1 / scale);
        EXPECT_NEAR(shot.position().x, 2, 1e-4);
        // This force never gets a step. Were it kept, it would push the shot in the next pass,
        // which starts from the pool.
        body->addForce({0, 1000});
        shot.setActive(false);
        EXPECT_EQ(body->velocity(), Vec2());
        EXPECT_EQ(Engine::current().physics().solver().GetBodyCount(), 0);  // Pooled, it costs the solver nothing.
    }

    body->setMass(-3);
    shot.setActive(true);
    step();
    // The mass reads back as it was set, even after a step with a value no body can have.
    EXPECT_EQ(body->mass(), -3);
}

TEST_F(PhysicsTest, ALookBeforeEachSolveFindsTheSceneSentAndNothingSolvedYet) {
    Object& shot = ball("shot", 26, {});
    const Ref<RigidBody> body = shot.get<RigidBody>();
    std::vector<b2Vec2> seen;
    // Each look stores a position and then a velocity, so two steps fill four entries: 0 and 1 for
    // the first, 2 and 3 for the second.
    Engine::current().physics().setBeforeSolve([&] {
        const b2Body& solved = *Engine::current().physics().solver().GetBodyList();
        seen.push_back(solved.GetPosition());
        seen.push_back(solved.GetLinearVelocity());
    });
    Time::setScale(2);
    shot.setPosition(Vec2{3, 1});
    body->addForce({1000, 0});
    step();
    ASSERT_EQ(seen.size(), 4U);  // Two steps in the frame.
    // The new position has reached the solver, but the force has not acted yet; its effect shows
    // in the look before the second step.
    EXPECT_EQ(seen[0], b2Vec2(3, 1));
    EXPECT_EQ(seen[1], b2Vec2_zero);
    EXPECT_GT(seen[3].x, 0);

    // An empty function takes the look away again.
    Engine::current().physics().setBeforeSolve({});
    step();
    EXPECT_EQ(seen.size(), 4U);
}

// At speed 90 the shot covers 1.8 units a step, more than its own width and the box together, so
// only continuous collision catches the box. The ball on layer 14 lies in its path but in no pair
// with 26.
TEST_F(PhysicsTest, AFastShotMeetsOnlyTheLayersOfItsRow) {
    ball("hidden", 14, {2, 0});
    Object& monster =
        build(R"({'name': 'monster', 'position': [5, 0], 'RigidBody': {}, 'Probe': {'journaled': ['touch']},
        'children': {'box': {'layer': 12, 'BoxCollider': {'size': 0.2}}}})");
    Object& shot = ball("shot", 26, {});
    std::string reported;
    shot.get<Probe>()->when_touched = [&](Collider& other) { reported = other.object().name; };
    shot.get<RigidBody>()->setVelocity({90, 0});
    step(5);
    // The monster's body gets the callback although the collider is on its child. Which side hears
    // first is left open.
    EXPECT_THAT(takeJournal(), testing::AnyOf("shot.touch monster.touch", "monster.touch shot.touch"));
    // The collider handed over is the one that was hit, on the child, not the body's object.
    EXPECT_EQ(reported, "box");
    EXPECT_GT(monster.position().x, 5);
    // The hidden ball was really there: a ray limited to layer 14 finds it.
    EXPECT_EQ(Physics::rayCast({0, 0}, {1, 0}, 3, 1U << 14)->collider->object().name, "hidden");
}

TEST_F(PhysicsTest, ContactsSkipWhatWasDeactivatedOrReissuedMeanwhile) {
    for (const bool reissue : {false, true}) {
        start();
        Object& shot = ball("shot", 26, {});
        int hits = 0;
        // Both monsters overlap the shot from the start, so one step brings two contacts, and the
        // first callback changes the shot before the second is handled.
        for (const float side : {-0.3f, 0.3f}) {
            ball("monster", 12, {side, 0}).get<Probe>()->when_touched = [&](Collider& /*other*/) {
                ++hits;
                shot.setActive(false);
                shot.setActive(reissue);
                if (!reissue) shot.destroy();
            };
        }
        step();
        EXPECT_EQ(hits, reissue ? 1 : 2);
        step(2);
    }
}

TEST_F(PhysicsTest, ATriggerSeesOneVisitThroughChangesOfLayerAndSize) {
    build("{'layer': 23, 'position': [2, 0], 'BoxCollider': {'is_trigger': true}}");
    Object& walker = ball("walker", 12, {});
    // Layer 23 meets 14 as well as 12, so the change of layer must not end the visit or begin
    // another, and neither must the fixture's new size.
    walker.get<Probe>()->when_touched = [&](Collider& /*other*/) {
        walker.setLayer(14);
        walker.setLocalScale(Vec3::all(2));
    };
    walker.get<RigidBody>()->setVelocity({2, 0});
    // The walker is now at 2.8, and its doubled radius of 0.4 reaches back to 2.4, still inside.
    // After 0.2 seconds more it is at 3.2 and reaches back to 2.8.
    runFor(1.4f);
    EXPECT_EQ(takeJournal(), "walker.touch");
    runFor(0.2f);
    EXPECT_EQ(takeJournal(), "walker.leave");
}

TEST_F(PhysicsTest, AColliderThatMeetsNothingStaysUnseenUntilItsLayerMeetsSomething) {
    // Layer 5 is in none of the pairs, so no fixture is made for the collider and rays miss it.
    Object& target = build("{'layer': 5, 'position': [2, 0], 'CircleCollider': {'radius': 0.5}}");
    const auto seen = [] { return Physics::rayCast({0, 0}, {1, 0}, 3).has_value(); };
    step();
    EXPECT_FALSE(seen());
    target.setLayer(14);
    EXPECT_FALSE(seen()) << "before the step";
    step();
    EXPECT_TRUE(seen());

    // Its fixture stays once made, and goes with its own enabling.
    target.setLayer(5);
    step();
    EXPECT_TRUE(seen());
    target.get<CircleCollider>()->setEnabled(false);
    step();
    EXPECT_FALSE(seen());
    target.get<CircleCollider>()->setEnabled(true);
    step();
    // Enabled again on layer 5, it gets no new fixture, unlike before, when the old one had merely
    // been kept.
    EXPECT_FALSE(seen());
    target.setLayer(23);
    step();
    EXPECT_TRUE(seen());
}

TEST_F(PhysicsTest, AMovingBodyIsDrawnBackAlongItsLastStepUntilSomethingElsePlacesIt) {
    Object& shot = ball("shot", 26, {});
    const Ref<RigidBody> body = shot.get<RigidBody>();
    const auto drawn_shift = [&] {
        TreeStyle style;
        static_cast<const Component&>(*body).styleTree(style);
        return style.shift;
    };
    body->setVelocity({10, 0});
    step(3);
    const float before = shot.position().x;
    step();
    const float moved = shot.position().x - before;
    EXPECT_GT(moved, 0);
    // With a stepShare of 0.25, for example, the body is drawn three quarters of its last step
    // behind.
    EXPECT_NEAR(drawn_shift().x, -moved * (1 - Engine::current().stepShare()), 1e-5);
    EXPECT_EQ(drawn_shift().y, 0);

    shot.setPosition(Vec2{-4, 0});
    // A body placed by hand is drawn where it was put, and does not slide there.
    EXPECT_EQ(drawn_shift(), Vec2{});
    step();
    body->setEnabled(false);
    EXPECT_EQ(drawn_shift(), Vec2{});
}

TEST_F(PhysicsTest, AStepKeepsTheDepthOfAMovingBodyAndOfWhatCarriesIt) {
    Object& holder = build("{'name': 'holder'}");
    Object& shot = ball("shot", 26, {});
    shot.setParent(&holder);
    shot.get<RigidBody>()->setVelocity({10, 0});
    step();

    shot.setDepth(2);
    step();
    // The solver knows only x and y, so writing its result back must leave z alone.
    EXPECT_EQ(shot.position().z, 2);
    holder.setLocalPosition(Vec3{0, 0, 3});
    step();
    // Its own depth of 2 on top of the holder's 3.
    EXPECT_EQ(shot.position().z, 5);
    EXPECT_GT(shot.position().x, 0);
}

TEST_F(PhysicsTest, AStepPlacesAMovingBodyUnderATurnedScaledParentExactlyAsARefreshWould) {
    // Mirrored, unevenly scaled, turned and with its pivot in a corner, so a shortcut in placing
    // the body would show.
    Object& holder = build(
        "{'name': 'holder', 'position': [1, 2, 0.5], 'rotation': 30, 'scale': [-2, 3, 2], 'size': [4, 2], "
        "'pivot': [0, 0]}");
    Object& shot = ball("shot", 26, {});
    shot.setParent(&holder);
    Object& mark = *Scene::create("mark", &shot);
    mark.setLocalPosition(Vec2{0.5f, 0});
    shot.get<RigidBody>()->setVelocity({10, 5});
    step();
    // Reading the mark here refreshes its pose; the next step must make that pose stale again.
    const Vec2 marked = mark.position2D();
    step();
    const Pose moved = shot.pose();
    EXPECT_NE(mark.position2D(), marked);
    EXPECT_EQ(mark.position2D(), moved.toWorld({0.5f, 0}));

    // Changing the scale and back leaves the local pose as it was and the pose to be refreshed.
    const Vec3 scale = shot.localScale();
    shot.setLocalScale(scale * 2);
    shot.setLocalScale(scale);
    const Pose refreshed = shot.pose();
    // Compared exactly: a step and a refresh that differed in the last bit would make the body
    // jitter.
    EXPECT_EQ(moved.position, refreshed.position);
    EXPECT_EQ(moved.rotation, refreshed.rotation);
    EXPECT_EQ(moved.scale, refreshed.scale);
}

}  // namespace
}  // namespace ombrevale
