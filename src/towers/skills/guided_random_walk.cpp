/*
 * Moves its object on each unpaused frame along a direction that bends gradually towards newly
 * picked headings. StartMe sets the goal and the interval between picks, update counts that
 * interval down, and PickDirection starts TurnMe to blend the new heading in. UpdateMe only shifts
 * the goal, which takes effect at the next pick.
 */
#include "towers/skills/guided_random_walk.h"

#include "platform/core/random.h"
#include "platform/core/time.h"

namespace ombrevale {

namespace {

constexpr int most_redraws = 10;
constexpr float guide_weight = 0.8f;
constexpr float turn_share = 0.4f;
constexpr float turn_step_time = 0.02f;

Vec2 randomStep() {
    const float x = Random::real(-0.99f, 0.99f);
    return {x, Random::real(-0.99f, 0.99f)};
}

}  // namespace

void GuidedRandomWalk::StartMe(Vec2 goal) {
    finish = goal;
    PickDirection();
    life = Random::real(0.25f, 0.35f);
}

void GuidedRandomWalk::update() {
    if (Time::scale() == 0) return;
    object().setPosition(Vec3{position2D() + direction * (Time::delta() * init_velocity), 0});
    time -= Time::delta();
    if (time > 0) return;
    PickDirection();
    time = life;
}

void GuidedRandomWalk::PickDirection() {
    const Vec2 here = position2D();
    Vec2 whim = randomStep();
    // A random step that leads away from the goal is redrawn up to ten times; after that the last
    // one is used as it is.
    for (int i = 0; i < most_redraws && distance(here + whim * Time::delta(), finish) > distance(here, finish); ++i) {
        whim = randomStep();
    }
    // Only the bearings from the middle of the map guide it; the whim is what closes the distance.
    const Vec2 guide = finish.normalized() - here.normalized();
    startRoutine(TurnMe((guide * guide_weight + whim.normalized() * (1 - guide_weight)).normalized()));
}

Routine GuidedRandomWalk::TurnMe(Vec2 heading) {
    for (float left = turn_time; left > 0; left -= Time::delta()) {
        // Each pass closes 40% of the remaining gap, so three passes close 1 - 0.6 * 0.6 * 0.6, or
        // about 78% of it.
        direction = lerp(direction, heading, turn_share);
        co_await WaitForSeconds{turn_step_time};
    }
}

}  // namespace ombrevale
