/*
 * Checks the life of a scene: the order of callbacks, routines and timers, events, loading, poses,
 * tweens, and the memory that objects live in. Most tests build objects from scene data, advance
 * the engine by frames and compare the journal that their probes wrote. A frame lasts 0.02 real
 * seconds, and the time scale turns this into game time: 0 stops the game clock, 5 makes a frame
 * 0.1 seconds long. The routines at the top are started by several tests and note how far they
 * got. The memory tests work on SceneMemory directly, marking blocks with bytes to detect
 * overlaps.
 */
#include <cstring>
#include <random>

#include "platform/core/event.h"
#include "platform/core/scene_memory.h"
#include "platform/core/time.h"
#include "platform/drawing/drawable.h"
#include "platform/motion/tween.h"
#include "platform/platform_test.h"

namespace ombrevale {
namespace {

using SceneTest = PlatformTest;

// The arguments are taken by value, so the coroutine's frame owns them. It must stay alive until
// the next wait although its own routine has been stopped and its owner is being destroyed;
// otherwise `local` would be read after it was freed.
Routine stopItselfThenGoOn(Ref<Probe> probe, std::string local) {
    co_await WaitForNextFrame{};
    probe->stopAllRoutines();
    probe->object().setActive(false);
    probe->object().destroy();
    probe->note(local);
    co_await WaitForNextFrame{};
    probe->note("too far");
}

// Waits on the real clock, which ignores the time scale, or on the game clock, which follows it.
Routine waitAndNote(Ref<Probe> probe, float seconds, bool real) {
    if (real) co_await WaitForRealSeconds{seconds};
    if (!real) co_await WaitForSeconds{seconds};
    probe->note(real ? "real" : "game");
}

// Throws only after a wait, when the engine and no longer startRoutine is running the routine.
Routine failWithin(Ref<Probe> probe) {
    co_await waitAndNote(probe, 0, true);
    throw std::runtime_error("boom");
}

// The exception passes through the co_await into this routine and ends it too, so the note is
// never reached.
Routine awaitFailure(Ref<Probe> probe) {
    co_await failWithin(probe);
    probe->note("too far");
}

Routine noteAfter(Ref<Probe> probe, float seconds, std::string what) {
    co_await WaitForSeconds{seconds};
    probe->note(what);
}

Routine noteAtTheEndOfTheFrame(Ref<Probe> probe) {
    co_await WaitForEndOfFrame{};
    probe->note("end");
}

/// Counts its frame steps, and falls asleep in one when told to.
class Sleeper final : public Component {
public:
    int steps = 0;
    bool sleepy = false;

    void wake() { wakeFrameStep(); }
    // A plain wake takes effect from the next round; a wake in turn still counts in the current
    // one if the step's place has not passed.
    void wakeInTurn() { wakeFrameStepInTurn(); }

private:
    void update() override {
        // Counted before falling asleep, so the step in which it falls asleep is included.
        ++steps;
        if (sleepy) sleepFrameStep();
    }
};

TEST_F(SceneTest, CallbacksComeInOrderAndFollowTheHierarchy) {
    Object& a =
        build("{'name': 'a', 'Probe': {}, 'children': {'b': {'Probe': {}}, 'c': {'active': false, 'Probe': {}}}}");
    // All objects are created before the first is enabled. The inactive c gets neither call.
    EXPECT_EQ(takeJournal(), "a.create b.create a.enable b.enable");
    step();
    // Each phase runs through all objects before the next begins, parents before children.
    EXPECT_EQ(takeJournal(), "a.start b.start a.fixed b.fixed a.update b.update a.late b.late");

    const int life = a.life();
    a.get<Probe>()->setEnabled(false);
    a.setActive(false);
    EXPECT_TRUE(a.find("b")->activeSelf() && !a.find("b")->activeInHierarchy());
    EXPECT_EQ(a.childCount(), 2);
    a.setActive(true);
    a.get<Probe>()->setEnabled(true);
    // The probe on a was already disabled when the object went, so a.disable comes from setEnabled
    // and b.disable from the parent's deactivation. On the way back the order is reversed.
    EXPECT_EQ(takeJournal(), "a.disable b.disable b.enable a.enable");
    // One deactivation and activation of the object begins one new life; switching the component
    // adds none.
    EXPECT_EQ(a.life(), life + 1);

    Time::setScale(0);
    const Ref<Object> child = a.find("b");
    a.destroy();
    // Destroying is put off to the end of the frame, so the child still exists and both get their
    // updates in the next step.
    EXPECT_TRUE(child);
    step();
    EXPECT_EQ(takeJournal(), "a.update b.update a.late b.late a.disable b.disable a.destroy b.destroy");
    EXPECT_FALSE(child);
    // Using a reference to a destroyed object throws instead of reaching into freed memory.
    EXPECT_THROW(child->id(), std::logic_error);
}

TEST_F(SceneTest, ARoutineThatStopsItselfAndDestroysItsOwnerRunsToItsNextWait) {
    // Too long for a string's inner buffer in common libraries, so the text sits on the heap and a
    // memory checker would notice a frame freed too early.
    const std::string local(100, 'x');
    const Ref<Probe> probe = build("{'name': 'a', 'Probe': {'journaled': ['too far', '" + local + "']}}").get<Probe>();
    probe->startRoutine(stopItselfThenGoOn(probe, local));
    step(3);
    EXPECT_EQ(takeJournal(), "a." + local);
    EXPECT_FALSE(probe);
}

TEST_F(SceneTest, WaitsAndRepeatsFollowTheirClocksAndEndWithDeactivation) {
    const Ref<Probe> probe = build("{'name': 'a', 'Probe': {'journaled': ['real', 'game']}}").get<Probe>();
    // Both wait 0.1 seconds. With the game clock stopped, the real wait ends in the fifth frame
    // and the game wait does not move.
    probe->startRoutine(waitAndNote(probe, 0.1f, false));
    probe->startRoutine(waitAndNote(probe, 0.1f, true));
    probe->repeat([&] { ++probe->number; }, 0.05f, 0.05f);
    // An interval of 0 means a single call.
    probe->repeat([&] { probe->number += 100; }, 0.01f, 0);
    Time::setScale(0);
    step(4);
    EXPECT_EQ(takeJournal(), "");
    step();
    EXPECT_EQ(takeJournal(), "a.real");
    Time::setScale(5);
    step();
    EXPECT_EQ(takeJournal(), "a.game");
    // The frame at scale 5 brings the game clock to 0.1: two calls at 0.05 and 0.1, and the single
    // one of 100.
    EXPECT_EQ(probe->number, 102);

    Time::setScale(0);
    probe->setEnabled(false);
    // A disabled component can still start routines. A wait of 0 passes even with the clock
    // stopped, but not before the next frame.
    probe->startRoutine(waitAndNote(probe, 0, false));
    EXPECT_EQ(takeJournal(), "");
    step();
    EXPECT_EQ(takeJournal(), "a.game");
    probe->setEnabled(true);
    Time::setScale(5);

    probe->startRoutine(waitAndNote(probe, 0, true));
    // Deactivating the object, unlike disabling the component, ends its routines and repeats. One
    // started while it is inactive does not run later either, and the number stays at 102.
    probe->object().setActive(false);
    probe->startRoutine(waitAndNote(probe, 0, true));
    probe->object().setActive(true);
    step(5);
    EXPECT_EQ(takeJournal(), "");
    EXPECT_EQ(probe->number, 102);
}

TEST_F(SceneTest, ALongFrameCountsAsATenthOfASecond) {
    build("{'name': 'a', 'Probe': {'journaled': ['fixed']}}");
    // Lets the first frame pass, so that the journal then holds the long frame alone.
    step();
    takeJournal();
    const float real = Time::real();
    // This call takes seconds, not a number of frames. Three seconds are cut to 0.1, which makes
    // five fixed steps of 0.02.
    engine->step(3);
    EXPECT_FLOAT_EQ(Time::real() - real, Engine::longest_frame);
    EXPECT_EQ(takeJournal(), "a.fixed a.fixed a.fixed a.fixed a.fixed");
}

TEST_F(SceneTest, WhatFallsDueInOneFrameRunsInTheOrderItBegan) {
    const Ref<Probe> probe =
        build("{'name': 'a', 'Probe': {'journaled': ['slow', 'quick', 'call', 'end', 't1', 't2', 't3', 't4', 't5']}}")
            .get<Probe>();
    // With the clock stopped, everything is registered at the same game time; the single frame at
    // scale 5 then makes all of it due at once.
    Time::setScale(0);
    probe->startRoutine(noteAfter(probe, 0.09f, "slow"));
    probe->startRoutine(noteAfter(probe, 0.01f, "quick"));
    probe->repeat([probe] { probe->note("call"); }, 0.05f, 0);
    probe->startRoutine(noteAtTheEndOfTheFrame(probe));
    // Due at the very same time, these come out of their queue in no particular order.
    for (const char* tie : {"t1", "t2", "t3", "t4", "t5"}) {
        // The digits' character codes have the parity of the digits, '2' being 50, so t2 and t4
        // are calls and the others routines. The two kinds have to keep one common order.
        if (tie[1] % 2 == 0) {
            probe->repeat([probe, tie] { probe->note(tie); }, 0.05f, 0);
        } else {
            probe->startRoutine(noteAfter(probe, 0.05f, tie));
        }
    }
    step();
    EXPECT_EQ(takeJournal(), "a.end");
    Time::setScale(5);
    step();
    // Not sorted by time: "slow" was due at 0.09 and "quick" at 0.01, yet "slow" began first.
    EXPECT_EQ(takeJournal(), "a.slow a.quick a.call a.t1 a.t2 a.t3 a.t4 a.t5");
}

TEST_F(SceneTest, StepsThatComeBackTakeTheirOldPlaceFromTheNextRoundOn) {
    Object& a = build(
        "{'name': 'a', 'Probe': {'journaled': ['update']}, 'children': {'b': {'Probe': {'journaled': ['update']}}, "
        "'c': {'Probe': {'journaled': ['update']}}, 'd': {'Probe': {'journaled': ['update']}}, "
        "'e': {'Probe': {'journaled': ['update']}}}}");
    const auto probe = [&a](const char* name) { return a.find(name)->get<Probe>(); };
    step();
    EXPECT_EQ(takeJournal(), "a.update b.update c.update d.update e.update");

    for (const char* name : {"b", "d", "e"}) probe(name)->setEnabled(false);
    step();
    EXPECT_EQ(takeJournal(), "a.update c.update");

    // Back in another order, and one during a round: each steps in its place, the last from the round after.
    probe("e")->setEnabled(true);
    probe("b")->setEnabled(true);
    // d's place is after c and still to come, but a step that joins during a round waits for the
    // next one.
    probe("c")->when_updated = [&] { probe("d")->setEnabled(true); };
    step();
    EXPECT_EQ(takeJournal(), "a.update b.update c.update e.update");
    probe("c")->when_updated = nullptr;
    step();
    EXPECT_EQ(takeJournal(), "a.update b.update c.update d.update e.update");
}

TEST_F(SceneTest, ASleepingStepWaitsForItsWakingEvenAcrossADeactivation) {
    Object& object = build("{'name': 'a'}");
    const Ref<Sleeper> sleeper = object.add<Sleeper>();
    step();
    sleeper->sleepy = true;
    step(3);
    // One step awake and the one in which it fell asleep; the two frames after that pass it by.
    EXPECT_EQ(sleeper->steps, 2);
    object.setActive(false);
    // Being activated again does not wake it: the sleep belongs to the step and survives the
    // deactivation.
    object.setActive(true);
    step();
    EXPECT_EQ(sleeper->steps, 2);

    sleeper->sleepy = false;
    sleeper->wake();
    // Waking twice counts once: two frames add two steps, not more.
    sleeper->wake();
    step(2);
    EXPECT_EQ(sleeper->steps, 4);
}

TEST_F(SceneTest, AStepWokenInTurnDuringARoundTakesItsTurnIfItIsStillToCome) {
    Object& object = build("{'name': 'a'}");
    // The steps run in the order in which the components were added, so `before` runs ahead of the
    // sleeper and `after` behind it.
    const Ref<Probe> before = object.add<Probe>();
    const Ref<Sleeper> sleeper = object.add<Sleeper>();
    const Ref<Probe> after = object.add<Probe>();
    sleeper->sleepy = true;
    step();
    ASSERT_EQ(sleeper->steps, 1);

    // Woken by the earlier step, in turn it steps in this round, and plainly in the next.
    int seen_after = -1;
    before->when_updated = [&] { sleeper->wakeInTurn(); };
    after->when_updated = [&] { seen_after = sleeper->steps; };
    step();
    // `after` already sees the second step, so the sleeper ran between the two.
    EXPECT_EQ(seen_after, 2);
    before->when_updated = [&] { sleeper->wake(); };
    step();
    // Woken plainly, it did not step in this round; the third step comes in the next.
    EXPECT_EQ(seen_after, 2);
    before->when_updated = nullptr;
    step();
    EXPECT_EQ(sleeper->steps, 3);

    // Woken by the later step, its turn has passed, and it waits for the next round.
    after->when_updated = [&] {
        sleeper->wakeInTurn();
        seen_after = sleeper->steps;
    };
    step();
    EXPECT_EQ(seen_after, 3);
    EXPECT_EQ(sleeper->steps, 3);
    after->when_updated = nullptr;
    step();
    EXPECT_EQ(sleeper->steps, 4);

    // Woken in a round that the later step joins again, it still comes before it.
    after->setEnabled(false);
    step();
    after->setEnabled(true);
    before->when_updated = [&] { sleeper->wakeInTurn(); };
    after->when_updated = [&] { seen_after = sleeper->steps; };
    step();
    // The fifth step came before `after`, although that one had just joined again.
    EXPECT_EQ(seen_after, 5);
}

TEST_F(SceneTest, AnExceptionEndsOnlyItsCallbackOrRoutine) {
    Object& a = build("{'name': 'a', 'Probe': {'journaled': ['real', 'late', 'too far']}}");
    const Ref<Probe> probe = a.get<Probe>();
    // The partner was never set, so using it throws in each update; the late update of the same
    // frame still runs.
    probe->when_updated = [&] { probe->partner->note("empty"); };
    probe->startRoutine(awaitFailure(probe));
    step();
    EXPECT_EQ(takeJournal(), "a.real a.late");
    EXPECT_TRUE(takeFault("Probe on \"a\": boom"));
    // Both faults name the component and its object, whether the exception came from a callback or
    // from a routine.
    EXPECT_TRUE(takeFault("Probe on \"a\": an empty reference to Probe was used"));
}

TEST_F(SceneTest, EventsCallASnapshotAndForgetDeadSubscribers) {
    Event<int> event;
    Probe& counter = *build("{'Probe': {}}").get<Probe>();
    struct Listener : Tracked {};
    const Listener first;
    auto second = std::make_unique<Listener>();
    std::string calls;
    // The outer call works on a list of both subscribers. The first adds 'a', leaves and calls the
    // event again, which reaches only the second: 'b'. Then the second dies, and the outer call
    // has to skip it although it is still in its list.
    event.subscribe(&first, [&](int depth) {
        calls += 'a';
        event.unsubscribe(&first);
        if (depth == 1) event(2);
        second.reset();
    });
    event.subscribe(second.get(), [&](int /*depth*/) { calls += 'b'; });
    event(1);
    // Nobody is left: the first has unsubscribed and the second is gone.
    event(1);
    EXPECT_EQ(calls, "ab");

    // Subscribed twice, and each unsubscribe removes one of the two: 7 still arrives, 8 no longer
    // does.
    event.subscribe(&counter, &Probe::setNumber);
    event.subscribe(&counter, &Probe::setNumber);
    for (const int value : {7, 8}) {
        event.unsubscribe(&counter, &Probe::setNumber);
        event(value);
    }
    EXPECT_EQ(counter.number, 7);

    // What the last game subscribed is over with it, even where the subscriber lives on.
    event.subscribe(&first, [&](int /*depth*/) { calls += 'c'; });
    start();
    event(1);
    EXPECT_EQ(calls, "ab");
}

TEST_F(SceneTest, ASceneLoadWaitsWhileHeldAndEmptiesReferencesToWhatItReplaces) {
    writeJson("scenes/next", "{'children': {'new': {'Probe': {'target': 'kept'}}}}");
    start();
    const Ref<Object> kept = &build("{'name': 'kept'}");
    const Ref<Object> old = &build("{'name': 'old'}");
    // Kept alive through the load, so the new scene's 'target' can find it by name.
    kept->keepAcrossScenes();

    const auto load = Scene::load("next");
    load->allow_activation = false;
    step(5);
    // While held, the load stops at `ready` and the old scene stays in place, however many frames
    // pass.
    EXPECT_TRUE(old && !load->done && load->progress == SceneLoad::ready);
    load->allow_activation = true;
    step();
    EXPECT_TRUE(load->done && !old);
    EXPECT_EQ(find("new").get<Probe>()->target, kept);

    const auto missing = Scene::load("nowhere");
    step(2);
    // A load that fails leaves the current scene standing and reports the file it looked for.
    EXPECT_TRUE(missing->failed && isShown("new") && takeFault("scenes/nowhere.json"));
    stopEngine();
    // Kept across scenes, but not beyond the engine; the reference can still be asked and turns
    // out empty.
    EXPECT_FALSE(kept);
}

TEST_F(SceneTest, PosesFollowParentsAndLayoutAndSurviveReparenting) {
    Object& panel = build(R"({'position': [10, 0], 'rotation': 90, 'scale': [-2, 2, 1], 'size': [4, 2], 'children': {
        'corner': {'anchor': [1, 1], 'position': [-1, 0], 'stretch': [0.5, 0], 'size': [1, 1], 'rotation': 10}}})");
    Object& corner = *panel.find("corner");
    // A peek at a stale pose gives exactly what refreshing it would.
    const Vec2 peeked = corner.peekPosition2D();
    EXPECT_EQ(peeked, corner.position2D());
    // The anchor is the panel's corner at (2, 1) from its centre, and the position shifts it to
    // (1, 1). Scaled this is (-2, 2), turned by 90 degrees (-2, -2), and moved by 10 it is (8,
    // -2).
    EXPECT_LT(distance(corner.position2D(), {8, -2}), 1e-5f);
    panel.setSize({6, 2});
    // The stretch takes half of the panel's width of 6 and adds the corner's own 1.
    EXPECT_EQ(corner.size(), Vec2(4, 1));
    const Vec2 moved = corner.peekPosition2D();
    EXPECT_NE(moved, peeked);
    EXPECT_EQ(moved, corner.position2D());

    Object& frame = build("{'position': [-3, 1], 'scale': 4, 'children': {'first': {}}}");
    corner.setParent(&frame);
    EXPECT_EQ(corner.siblingIndex(), 1);
    // The wider panel had moved the corner to (8, -4), and changing the parent keeps its place,
    // rotation and scale in the world.
    EXPECT_LT(distance(corner.position2D(), {8, -4}), 1e-5f);
    // The mirrored parent reverses the child's turn: 90 - 10.
    EXPECT_FLOAT_EQ(corner.rotation(), 80);
    EXPECT_EQ(corner.worldScale(), Vec3(-2, 2, 1));
    // An object cannot be placed under its own descendant, as the hierarchy would become a ring.
    EXPECT_THROW(corner.parent()->setParent(&corner), std::logic_error);
    // A parent that gains a size places its children by their anchors, and one that loses it no longer does.
    const Vec2 unsized = corner.position2D();
    frame.setSize({2, 2});
    // The anchor (1, 1) lies half the size, (1, 1), from the frame's centre, and the frame's scale
    // of 4 makes it (4, 4).
    EXPECT_LT(distance(corner.position2D(), unsized + Vec2{4, 4}), 1e-5f);
    frame.setSize({});
    EXPECT_EQ(corner.position2D(), unsized);

    // A child that was read, and has left or is gone, no longer follows its old parent.
    panel.setPosition(Vec2{0, 0});
    EXPECT_LT(distance(corner.position2D(), {8, -4}), 1e-5f);
    Object& leaf = *Scene::create("leaf", &frame);
    Object& first = *frame.find("first");
    // Reading both poses leaves them cached below the frame, so the next move has to reach the
    // leaf and must not touch the sibling that is gone.
    EXPECT_EQ(leaf.position2D(), first.position2D());
    first.destroy();
    step();
    frame.setPosition(Vec2{1, 1});
    EXPECT_EQ(leaf.position2D(), Vec2(1, 1));
}

TEST_F(SceneTest, TweensGoThereAndBackAndEndWithTheirObject) {
    Object& object = build("{}");
    // There and back takes 0.4 seconds, and on the real clock it runs although the game stands
    // still.
    const Tween tween = Tween::scale(object, Vec3::all(3), 0.2f).setPingPong(1).setRealTime(true);
    // -1 goes back and forth without end. On the stopped game clock it does not turn at all, but
    // it still counts as running.
    Tween::rotate(object, 90, 0.2f).setPingPong(-1);
    Time::setScale(0);
    runFor(0.2f);
    EXPECT_NEAR(object.localScale().x, 3, 1e-3);
    runFor(0.24f);
    // Compared exactly: a tween that has ended sets its last value and does not stop just short of
    // it.
    EXPECT_EQ(object.localScale().x, 1);
    EXPECT_FALSE(tween);
    EXPECT_EQ(object.rotation(), 0);
    EXPECT_EQ(Tween::runningTargets().size(), 1U);

    object.destroy();
    Time::setScale(1);
    step(2);
    EXPECT_TRUE(Tween::runningTargets().empty());
}

TEST_F(SceneTest, CancellingEndsEveryTweenOfThatObjectAndNoOther) {
    Object& cancelled = build("{}");
    Object& other = build("{}");
    // The other object's tween is started between the two that get cancelled, so the removal has
    // to step over it.
    Tween::scale(cancelled, Vec3::all(2), 1);
    Tween::scale(other, Vec3::all(2), 1);
    Tween::rotate(cancelled, 90, 1);
    Tween::cancelAll(cancelled);
    step();
    const auto running = Tween::runningTargets();
    ASSERT_EQ(running.size(), 1U);
    EXPECT_EQ(running[0].get(), &other);
    EXPECT_EQ(cancelled.localRotation(), 0);
}

TEST_F(SceneTest, EachKindOfTweenStartsFromWhatItFindsAfterItsDelayAndEndsAtItsGoal) {
    Object& object = build("{'SpriteRenderer': {'color': '#000000'}}");
    Drawable& drawable = *object.get<Drawable>();
    // Without its delay this move would be finished when the others are; with it, it runs from 0.1
    // to 0.3 seconds.
    Tween::move(object, {4, 0, 0}, 0.2f).setDelay(0.1f);
    Tween::scale(object, Vec3::all(3), 0.2f);
    Tween::rotate(object, 90, 0.2f);
    Tween::color(object, Color{1, 1, 1, 1}, 0.2f);
    Tween::alpha(object, 0, 0.2f).setDelay(0.3f);
    step();
    // Changed while the move still waits, the start is what the move finds.
    object.setLocalPosition({2, 0, 0});
    runFor(0.2f);
    // At 0.22 seconds the move is 0.12 into its 0.2, a share of 0.6: 2 + 0.6 * 2 = 3.2. Starting
    // from 0 it would be at 2.4.
    EXPECT_NEAR(object.localPosition().x, 3.2f, 1e-4);
    EXPECT_NEAR(drawable.color.r, 1, 1e-5);
    EXPECT_NEAR(object.localRotation(), 90, 1e-3);
    EXPECT_NEAR(object.localScale().y, 3, 1e-5);
    runFor(0.4f);
    EXPECT_NEAR(object.localPosition().x, 4, 1e-5);
    // The colour tween had set alpha to 1 before; this one began at 0.3 seconds and had the last
    // word.
    EXPECT_EQ(drawable.color.a, 0);
    EXPECT_TRUE(Tween::runningTargets().empty());
}

TEST(SceneMemoryTest, LiveBlocksNeverOverlapAndAFreedOneServesTheNextOfItsSize) {
    // Around the packing's steps, a typical object, and one too large to be packed.
    constexpr std::array sizes{std::size_t{1},  std::size_t{48},  std::size_t{64},
                               std::size_t{65}, std::size_t{312}, std::size_t{5000}};
    std::vector<std::pair<std::byte*, std::size_t>> blocks;
    for (int round = 0; round < 40; ++round) {
        for (const std::size_t size : sizes) {
            auto* block = static_cast<std::byte*>(SceneMemory::take(size));
            // Each block must suit any ordinary type, even when only one byte was asked for.
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % alignof(std::max_align_t), 0U);
            // Forty rounds of six sizes make 240 blocks, fewer than 251, so each has a byte of its
            // own. They are compared only after all are filled, when an overlap has left its
            // trace.
            std::memset(block, static_cast<int>(blocks.size() % 251), size);
            blocks.emplace_back(block, size);
        }
    }
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const auto [block, size] = blocks[i];
        EXPECT_TRUE(std::all_of(block, block + size, [i](std::byte b) { return b == std::byte(i % 251); }))
            << "block " << i << " of " << size << " bytes was overwritten";
    }

    // Entry 7 is the second size of the second round, 48 bytes.
    const auto [freed, size] = blocks[7];
    SceneMemory::give(freed, size);
    blocks[7].first = static_cast<std::byte*>(SceneMemory::take(size));
#ifndef __SANITIZE_ADDRESS__
    // Expected only without the address sanitizer.
    EXPECT_EQ(blocks[7].first, freed);
#endif
    for (const auto& [block, size] : blocks) SceneMemory::give(block, size);
}

TEST(SceneMemoryTest, TakingGivingAndReclaimingAtRandomNeverHandsOutALiveBlock) {
    // A fixed seed, so that a failure comes back on the next run.
    std::mt19937 random(5);
    std::uniform_int_distribution<std::size_t> sizes(1, 4200);
    struct Live {
        std::byte* block;
        std::size_t size;
        std::byte mark;
    };
    std::vector<Live> live;
    const auto giveBack = [&live](std::size_t i) {
        // A copy, as the entry is overwritten below. The bytes are compared before the block is
        // given back, while they still belong to this test.
        const Live gone = live[i];
        EXPECT_TRUE(std::all_of(gone.block, gone.block + gone.size, [&gone](std::byte b) { return b == gone.mark; }))
            << "a block of " << gone.size << " bytes was handed out twice";
        SceneMemory::give(gone.block, gone.size);
        // The last entry fills the gap, so removal needs no shifting; the order of the list does
        // not matter.
        live[i] = live.back();
        live.pop_back();
    };
    for (int round = 0; round < 20000; ++round) {
        // Waves of taking and of giving back, as scenes fill and empty.
        const bool filling = round / 2500 % 2 == 0;
        // While filling, one round in four gives a block back; while emptying, three in four do.
        // An empty list always takes.
        if (!live.empty() && random() % 4 >= (filling ? 3U : 1U)) {
            giveBack(random() % live.size());
        } else {
            const std::size_t size = sizes(random);
            const auto mark = static_cast<std::byte>(round % 251);
            live.push_back({static_cast<std::byte*>(SceneMemory::take(size)), size, mark});
            std::memset(live.back().block, static_cast<int>(mark), size);
        }
        // Reclaiming while blocks are alive must leave them alone. 997 does not divide the length
        // of a wave, so it falls on different points of filling and emptying.
        if (round % 997 == 0) SceneMemory::reclaim();
    }
    while (!live.empty()) giveBack(live.size() - 1);
    SceneMemory::reclaim();
}

#ifndef __SANITIZE_ADDRESS__
TEST(SceneMemoryTest, OnceEverythingInItIsGivenBackMemoryIsPackedAfreshAndWhatLivesKeepsItsOwn) {
    // Large enough for a handful of chunks, and of a size that little else in the tests asks for.
    constexpr std::size_t size = 4000;
    // 4000 rounded up to the next multiple of 64, the distance between neighbours that are packed
    // closely.
    constexpr std::size_t rounded = 4032;
    constexpr int count = 3000;
    const auto takeAll = [] {
        std::vector<std::byte*> blocks(count);
        for (std::byte*& block : blocks) block = static_cast<std::byte*>(SceneMemory::take(size));
        return blocks;
    };
    // Counts the blocks that lie directly behind the one taken before them.
    const auto packedPairs = [](const std::vector<std::byte*>& blocks) {
        int packed = 0;
        for (std::size_t i = 1; i < blocks.size(); ++i) packed += blocks[i] == blocks[i - 1] + rounded ? 1 : 0;
        return packed;
    };

    std::vector<std::byte*> blocks = takeAll();
    EXPECT_GT(packedPairs(blocks), count / 2);
    std::byte* const kept = blocks[count / 2];
    std::memset(kept, 7, size);
    // Given back out of order, as a scene's parts are, they would otherwise serve the next ones out of order too.
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        // 7 and 3000 have no common factor, so the indices come in a scattered order but each
        // exactly once.
        const std::size_t shuffled = i * 7 % count;
        // One block stays alive in the middle, so the chunk around it cannot be packed afresh.
        if (blocks[shuffled] != kept) SceneMemory::give(blocks[shuffled], size);
    }
    SceneMemory::reclaim();

    blocks = takeAll();
    // After reclaiming, new blocks follow one another again instead of the scattered order in
    // which they were given back.
    EXPECT_GT(packedPairs(blocks), count / 2);
    // Two ranges overlap when each begins before the other ends; no new block may reach into the
    // kept one.
    EXPECT_TRUE(std::none_of(blocks.begin(), blocks.end(),
                             [kept](std::byte* block) { return block < kept + size && kept < block + size; }));
    EXPECT_TRUE(std::all_of(kept, kept + size, [](std::byte b) { return b == std::byte{7}; }));
    for (std::byte* block : blocks) SceneMemory::give(block, size);
    SceneMemory::give(kept, size);
    SceneMemory::reclaim();
}
#endif

TEST_F(SceneTest, AReferenceToWhatIsGoneStaysEmptyWhenItsMemoryServesAnother) {
    Object& first = build("{}");
    const Ref<Object> old_object = &first;
    const Ref<Probe> old_probe = first.add<Probe>();
    // Plain addresses, kept to be compared and not to be used after the objects are gone.
    const void* object_memory = &first;
    const void* probe_memory = old_probe.get();
    first.destroy();
    step();
    EXPECT_FALSE(old_object);
    EXPECT_FALSE(old_probe);

    Object& second = build("{}");
    const Ref<Object> new_object = &second;
    const Ref<Probe> new_probe = second.add<Probe>();
#ifndef __SANITIZE_ADDRESS__
    // The new object and its probe take over the very memory of the old ones, so an address alone
    // could not tell them apart.
    EXPECT_EQ(&second, object_memory);
    EXPECT_EQ(new_probe.get(), probe_memory);
#endif
    // The old references must stay empty even though something alive now lies at their address.
    EXPECT_FALSE(old_object);
    EXPECT_FALSE(old_probe);
    EXPECT_EQ(new_object.get(), &second);
    EXPECT_TRUE(new_probe);
    // Writing through the old reference throws, where a plain pointer would have changed the new
    // probe.
    EXPECT_THROW(old_probe->number = 1, std::logic_error);
    second.destroy();
    step();
    EXPECT_FALSE(new_object || new_probe);
}

}  // namespace
}  // namespace ombrevale
