/*
 * Runs the weapon's frame step: it finds a target, drains timed ammunition, then either hands the
 * target to the beam or looses one arrow when the tower's clock has passed nextFireTime. A shot
 * sets the next fire time first, pays its ammunition, makes the arrow and turns the aim, and
 * switches the arrow on last. Ammunition can run out at two points, and the tower dies with it, so
 * the order of these steps matters.
 */
#include "flow/util/get.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "stats/runes/rune.h"
#include "stats/skills/stat_sum.h"
#include "towers/tower_animator.h"
#include "towers/toy.h"
#include "towers/weapons/arrow.h"
#include "towers/weapons/firearm.h"
#include "towers/weapons/laser.h"
#include "towers/weapons/rapid_fire.h"

namespace ombrevale {
namespace {

constexpr float template_speed = -1;

/// The share of the way to the target that the aim point covers in a second.
constexpr float rapid_fire_tracking = 0.35f;
constexpr float slow_arrow_tracking = 5;
constexpr float rapid_fire_scatter = 0.65f;

constexpr Vec2 aim_error{0.1f, 0.1f};
// A share for each shot, not for each second, as CalcAimPosition runs once per arrow.
constexpr float turn_speed = 0.1f;

}  // namespace

void Firearm::DoTheThing() {
    // A pulse tower's weapon only keeps its figures for the pulses, which do the fighting.
    if (area_effector) {
        sleepFrameStep();
        return;
    }
    if (Time::scale() == 0 || !active || !toy->active) return;
    if (myTarget && !EnemyOk(*myTarget)) myTarget = nullptr;

    // A beam keeps its target; shots choose anew each time.
    const bool shot_due = toy->getTime() > nextFireTime;
    if (isLaser ? !myTarget : shot_due) getEnemy();
    if (myTarget) drainAmmo();
    // drainAmmo may have used the last ammunition, which clears active and kills the tower.
    if (!myTarget || !active) return;

    if (isLaser) {
        FireLaser();
    } else if (shot_due) {
        if (orient_me && toy->center) toy->center->setRotation(turn);
        FireProjectile();
    }
}

void Firearm::FireLaser() {
    if (myTarget && laser) {
        laser->SetTarget(myTarget);
    } else {
        Log::error(myTarget ? "no laser\n" : "no target\n");
    }
}

void Firearm::FireProjectile() {
    // UseAmmo can kill the tower, and onDisable clears myTarget, so the rest of the shot works
    // from this reference.
    Object& target = *myTarget;
    incrementNextFireTime();
    if (ammo_by_time) {
        start_ammo_by_time = true;
    } else {
        UseAmmo();
    }

    const std::shared_ptr<StatSum> skills = toy->rune->GetStats(false);
    skills->towerID = object().id();
    const bool unguided = isRapidFire() || current_arrow_name.type == ArrowType::Slow;
    const Ref<Arrow> arrow =
        unguided ? Get::MakeArrow(current_arrow_name, launchPoint(), Vec3{getTargetPosition(), 0}, skills,
                                  template_speed, this, true)
                 : Get::MakeArrow(current_arrow_name, launchPoint(), &target, skills, template_speed, this, true);
    if (!arrow) return;

    if (toy->my_animator && toy->synchronizeFiringAnimation) toy->my_animator->setFiringz();
    CalcAimPosition(target.position2D());
    if (isRapidFire()) rapid_fire->modifyArrow(*arrow);
    ++toy->my_tower_stats->shots_fired;
    arrow->object().setActive(true);
    if (!EnemyInRange(target)) myTarget = nullptr;
}

void Firearm::incrementNextFireTime() {
    nextFireTime = toy->getTime() + (isRapidFire() ? rapid_fire->GetTimeToNextArrow() : reload_time);
}

Vec2 Firearm::getTargetPosition() {
    const float elapsed = toy->getTime() - previousFireTime;
    previousFireTime = toy->getTime();
    // There is no earlier point to trail from, so the first shot goes straight at the target.
    if (myPreviousTarget == Vec2{}) return myPreviousTarget = myTarget->position2D();

    const float tracking = isRapidFire() ? rapid_fire_tracking : slow_arrow_tracking;
    // After 0.2 seconds the point has covered 0.35 * 0.2, or 7%, of the way for rapid fire, but 5
    // * 0.2, the whole way, for slow arrows.
    myPreviousTarget = lerp(myPreviousTarget, myTarget->position2D(), tracking * elapsed);
    if (!isRapidFire()) return myPreviousTarget;
    // The scatter is added to the result and not stored, so it does not pile up from shot to shot.
    return myPreviousTarget + Vec2{Random::real(0, rapid_fire_scatter), Random::real(0, rapid_fire_scatter)};
}

void Firearm::CalcAimPosition(Vec2 target) {
    constexpr float straight_up = 90;
    const Vec2 aim = target + aim_error - position2D();
    myAngle = lerp(myAngle, aim.length() > 1 ? aim.normalized() : aim, turn_speed);
    turn = myAngle.angle() - straight_up;
}

}  // namespace ombrevale
