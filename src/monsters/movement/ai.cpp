/*
 * Steers a monster's body along a path of points, one fixed step at a time. `Init` resets the
 * state and starts a repeating check for being stuck; after that each step turns the body, looks
 * for a knock and walks. Walking asks for paths through `getNewPath`, whose answer arrives later
 * in `SetList`, and drops each point once it is reached. The flag `hit` links the parts: a knock
 * sets it, and the turn that it starts clears it at the end.
 */
#include "monsters/movement/ai.h"

#include <limits>

#include "flow/util/debug.h"
#include "flow/util/manager.h"
#include "monsters/dog_tag.h"
#include "monsters/pathfinding/waypoint_multi_pathfinder.h"
#include "monsters/visuals/effect_visuals.h"
#include "monsters/visuals/enemy_tweener.h"
#include "platform/core/time.h"
#include "platform/physics/rigid_body.h"

namespace ombrevale {

namespace {

constexpr float request_pause = 0.1f;
constexpr float first_stuck_check = 2;
constexpr float stuck_check_period = 1;
/// Covering less than this share of its speed counts as being stuck.
constexpr float stuck_share = 0.5f;
constexpr float gentle_blend = 0.1f;
/// A velocity within a fifth of the wanted one is left alone.
constexpr float dead_band_divisor = 5;
/// Degrees off the heading that count as a knock, and the spin below which it recovers.
constexpr float knock_angle = 10;
/// The cosine of 9°, a degree inside the knock angle: nearer than that to its heading, rounding cannot make it a knock.
constexpr float sure_cosine = 0.9876883f;
constexpr float calm_spin = 50;
/// The steps of a turn, times the share of it that each makes.
constexpr float turn_length = 4;

}  // namespace

void AI::Init() {
    if (!my_rigidbody) my_rigidbody = get<RigidBody>();
    my_dogtag->Init();
    Path.clear();
    dead = false;
    stunned = false;
    orienting = false;
    init_orientation = false;
    forward_only = true;
    // At the default amount of 0.5 a turn has 4 / 0.5 = 8 steps, and halving the angle 8 times
    // leaves 1/256 of it.
    rotation_steps = floorToInt(turn_length / rotation_lerp_amount);
    current_speed = speed;
    setHit(false);
    // The earlier check is cancelled first, or a second `Init` would leave two running.
    cancelRepeats();
    repeat(&AI::updateLastPosition, first_stuck_check, stuck_check_period);
    getNewPath();
}

void AI::Die() {
    dead = true;
    stopAllRoutines();
    cancelRepeats();
}

void AI::setHit(bool value) {
    hit = value;
    if (enemyTweener) enemyTweener->setHurtState(value);
}

void AI::ForceVelocity() {
    my_rigidbody->setVelocity(my_rigidbody->velocity().normalized() * speed);
}

const WaypointSubPath* AI::graph() const {
    const Ref<WaypointMultiPathfinder> service = manager<WaypointMultiPathfinder>();
    const WaypointSubPath* found = service ? service->path(path) : nullptr;
    if (!found) Debug::LogError("There is no path " + std::to_string(path), object());
    return found;
}

void AI::getNewPath(bool wherever) {
    forward_only = !wherever;
    getNewPath();
    forward_only = true;
}

std::optional<WaypointNodelet> AI::getPreviousPath() const {
    const WaypointSubPath* own = forward_only ? nullptr : graph();
    return own ? WaypointNodelet{own->start->position(), own->start->ID} : previousPath;
}

float AI::GetForwardDirection(bool start) {
    if (start ? !graph() : Path.empty()) return 0;
    const Vec2 target = start ? graph()->start->position().xy() : next_point_;
    forward_way_ = target - position2D();
    return forward_way_.angle();
}

Routine AI::NewPath() {
    // Lowered for the length of the pause, so that a walking step without a path does not ask
    // again every time.
    newPath = false;
    if (player) FindPath(path, position2D(), player->position2D(), getPreviousPath());
    co_await WaitForSeconds{request_pause};
    newPath = true;
    // Only the first request after `Init` sets the rotation, in one go; the pause before it gives
    // the answer time to come.
    if (!std::exchange(init_orientation, true)) OrientMe(orient ? GetForwardDirection() : 0, 1);
}

void AI::updateLastPosition() {
    if (distance(last_position, position2D()) < speed * stuck_share) {
        getNewPath();
        // Thrown out of sight of its goal, it would stand there for ever and the level could not be won.
        if (!moving) seewhen = keepwalking = std::numeric_limits<float>::infinity();
    }
    last_position = position2D();
}

void AI::fixedUpdate() {
    if (dead || !my_rigidbody) return;
    // The turn comes first: it can clear `hit`, and then the same step checks the heading anew.
    if (orient) reorient();
    if (!hit) detectKnock();
    walk();
}

void AI::reorient() {
    if (orient_timer > 0) {
        orient_timer -= Time::delta();
        return;
    }
    if (!orienting && hit) beginTurn();
    if (orienting && current_steps == rotation_steps) endTurn();
    if (orienting) advanceTurn(Time::delta());
}

Routine AI::OrientMe() {
    constexpr float step_time = 1.0f / 30;
    for (beginTurn(); current_steps < rotation_steps; advanceTurn(step_time)) co_await WaitForSeconds{step_time};
    endTurn();
}

void AI::beginTurn() {
    orienting = true;
    current_steps = 0;
    rotation_timer = 0;
    my_rigidbody->setAngularVelocity(0);
}

void AI::endTurn() {
    orienting = false;
    // While the monster is stunned its `current_speed` belongs to the slow, so a turn must not
    // reset it.
    if (!stunned) current_speed = speed;
    setHit(false);
}

void AI::advanceTurn(float seconds) {
    rotation_timer += seconds;
    // The timer is not reset between steps, so the interval delays only the start. In calls of
    // 1/30 second with an interval of 0.05, the first reaches 0.033 and waits, the second 0.067
    // and turns, as does each later one until the steps run out.
    if (rotation_timer <= rotation_interval || current_steps == rotation_steps) return;

    OrientMe(GetForwardDirection(), rotation_lerp_amount);
    const auto steps_left = static_cast<float>(rotation_steps - current_steps++);
    // With 8 steps and a factor of 4, the first adds 8 / 32, a quarter of the speed, and the last
    // 1 / 32, so the spurt fades out.
    const float spurt = speed * steps_left / (static_cast<float>(rotation_steps) * rotation_inverse_speed_factor);
    if (!stunned) current_speed = speed + spurt;
}

void AI::OrientMe(float direction, float amount) {
    object().setRotation(lerpAngle(object().rotation(), direction, amount));
    if (visuals) visuals->setRotation();
}

void AI::detectKnock() {
    if (std::abs(my_rigidbody->angularVelocity()) >= calm_spin) return;
    // Most steps it walks straight on, and the arc tangent and the remainder are the dearest part of a step.
    if (!Path.empty() && surelyOnHeading()) return;
    if (std::abs(deltaAngle(object().rotation(), GetForwardDirection())) > knock_angle) setHit(true);
}

bool AI::surelyOnHeading() {
    forward_way_ = next_point_ - position2D();
    // Multiplying by the length replaces a division. At the point itself both sides are 0, the
    // test fails and the exact check decides.
    return dot(forward_way_, object().pose().heading) > sure_cosine * forward_way_.length();
}

void AI::walk() {
    if (!player) player = &object();
    const Vec2 goal = player->position2D();
    const float to_goal = distance(goal, position2D());
    if (to_goal < seewhen && !moving) {
        if (newPath) getNewPath();
        moving = true;
        return;
    }
    if (to_goal < stopwhen) return;
    // Two distances keep it from dithering: with 5 to set off and 8 to give up, a monster at 6
    // goes on if it walks and stays if it stands.
    moving = moving && to_goal < keepwalking;
    if (!moving) return;
    // An empty path waits for the pause of the last request; otherwise a goal that has moved away
    // from the path's end brings a new one.
    if (Path.empty() ? newPath : distance(goal, path_end_) > notsure) getNewPath();
    MoveMethod();
}

void AI::MoveMethod() {
    if (!std::exchange(do_it, true) || Path.empty()) return;
    const Vec2 way = next_point_ - position2D();
    const Vec2 wanted = way.normalized() * current_speed;
    const Vec2 velocity = my_rigidbody->velocity();
    if (distance(velocity, wanted) > current_speed / dead_band_divisor) {
        my_rigidbody->setVelocity(
            lerp(velocity, wanted, velocityType == VelocityType::AngularVelocity ? 1 : gentle_blend));
    }
    if (way.length() >= howclose) return;
    previousPath = Path.front();
    Path.erase(Path.begin());
    notePathEnds();
}

void AI::SetList(std::optional<std::vector<WaypointNodelet>> answer) {
    MultiPathfinding::SetList(std::move(answer));
    notePathEnds();
}

void AI::notePathEnds() {
    // An empty path leaves the old ends in place, so readers must check `Path` before they use
    // them.
    if (Path.empty()) return;
    next_point_ = Path.front().position.xy();
    path_end_ = Path.back().position.xy();
}

}  // namespace ombrevale
