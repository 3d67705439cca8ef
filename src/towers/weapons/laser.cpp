/*
 * Keeps a beam on one target. The weapon hands the target to SetTarget, and update then checks it,
 * redraws the beam, and spends ammunition and deals damage on two clocks of their own. Laser and
 * weapon each hold a myTarget, and NullTarget clears both, which makes the weapon look for a new
 * one. initStats must come first, because the other steps reach through firearm.
 */
#include "towers/weapons/laser.h"

#include "flow/noisemaker.h"
#include "flow/util/get.h"
#include "flow/zoo.h"
#include "monsters/body.h"
#include "monsters/hit_me.h"
#include "platform/core/time.h"
#include "platform/drawing/line_renderer.h"
#include "platform/drawing/particle_system.h"
#include "platform/physics/collider.h"
#include "stats/runes/rune.h"
#include "stats/skills/stat_sum.h"
#include "towers/toy.h"
#include "towers/weapons/firearm.h"
#include "towers/weapons/sparkles.h"

namespace ombrevale {
namespace {

constexpr float scroll_per_frame = 0.02f;
constexpr float glow_depth = 3.3f;

Ref<ParticleSystem> takeGlow(std::string_view key, Object& laser) {
    const Ref<ParticleSystem> glow = Zoo::Instance->take<ParticleSystem>(key, true);
    if (glow) glow->object().setParent(&laser);
    return glow;
}

}  // namespace

void Laser::initStats(Firearm& weapon) {
    firearm = &weapon;
    statsum = weapon.toy->rune->GetStats(false);
    statsum->towerID = object().id();
    statsum->factor = Get::laser_damage_factor;
    ammo_frequency = statsum->getReloadTime(false);
    // This ends in ResetLaser, so an upgrade cuts a running beam until the weapon aims it again.
    initLaser();
}

void Laser::initLaser() {
    line_renderer->sprite = firearm->GetLaserMaterial();
    if (!target_glow) target_glow = takeGlow("Sprites/laser_glow", object());
    if (!tower_glow) tower_glow = takeGlow("Sprites/tower_laser_glow", object());
    ResetLaser();
}

void Laser::onDisable() {
    ResetLaser();
}

void Laser::ResetLaser() {
    NullTarget();
    if (tower_glow) tower_glow->object().setPosition(Vec3{firearm->launchPoint().xy(), glow_depth});
}

void Laser::NullTarget() {
    if (myTarget && Noisemaker::Instance) Noisemaker::Instance->Stop("laser");
    myTarget = nullptr;
    firearm->myTarget = nullptr;
    line_renderer->points.clear();
    setGlows(false);
}

void Laser::setGlows(bool set) {
    if (target_glow) target_glow->setEmission(set);
    if (tower_glow) tower_glow->setEmission(set);
}

void Laser::SetTarget(Object* target) {
    if (!target) {
        NullTarget();
        return;
    }
    // The weapon calls this in each running frame, and the early return keeps the clocks from
    // starting over. The same object with another life() counts as a new target.
    if (target == myTarget && target->life() == target_life_) return;

    // Its weapon aims it in the frame step, and the beam must take hold in that very frame.
    if (!myTarget) wakeFrameStepInTurn();
    myTarget = target;
    target_life_ = target->life();
    targetBody = target->getInChildren<Body>();
    target_monster_ = target->get<HitMe>();
    // With all three at zero, the first running frame both spends ammunition and hurts, without
    // waiting out an interval.
    TIME = 0;
    next_ammo_time = 0;
    next_damage_time = 0;
    DrawLaser();
    setGlows(true);
    Noisemaker::playIfPresent("laser");
}

bool Laser::targetIsLost() const {
    return !firearm->active || myTarget->life() != target_life_ || !Firearm::EnemyOk(*myTarget) ||
           firearm->getDistance(*myTarget) > firearm->current_range;
}

void Laser::update() {
    if (!myTarget) {
        sleepFrameStep();
        return;
    }
    if (targetIsLost()) {
        NullTarget();
        return;
    }
    DrawLaser();
    if (Time::scale() == 0) return;

    TIME += Time::delta();
    if (TIME >= next_ammo_time) {
        // Adding to the old due time keeps the rhythm: with an interval of 1, a frame at 1.03 sets
        // the next at 2, not 2.03.
        next_ammo_time += ammo_frequency;
        firearm->UseAmmo();
    }
    if (TIME >= next_damage_time) {
        next_damage_time += Get::laser_damage_frequency;
        hurtTarget();
    }
}

void Laser::hurtTarget() {
    // A decoy draws the beam but has no body, and a cloaked monster has no collider.
    if (!targetBody || !target_monster_ || !target_monster_->getCollider()->enabled()) return;
    targetBody->DoTheThing(firearm, *statsum);
    if (firearm->isSparkles) firearm->sparkles->AskSparkles(target_monster_);
}

void Laser::DrawLaser() {
    const Vec2 end = myTarget->position2D();
    line_renderer->points = {firearm->launchPoint().xy(), end};
    // Wraps the scroll into -0.5 to 0.5 so that it cannot grow without end: -0.52 becomes 0.48.
    line_renderer->scroll = std::remainder(line_renderer->scroll - scroll_per_frame, 1.0f);
    if (target_glow) target_glow->object().setPosition(Vec3{end, glow_depth});
}

}  // namespace ombrevale
