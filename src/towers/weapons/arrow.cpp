/*
 * Flies a pooled shot from launch to its end. `InitArrow` prepares it and marks it alive, and must
 * run before activation, since `onEnable` launches nothing that is not alive. From then on
 * `fixedUpdate` steers a seeking shot, while `update` ends one that is too old, too slow or too
 * far out. A hit comes in through `RegisterHit`. Both ways of ending a shot clear `alive` first,
 * so it goes back to the pool once, however many callers try.
 */
#include "towers/weapons/arrow.h"

#include "flow/peripheral.h"
#include "flow/zoo.h"
#include "platform/core/time.h"
#include "platform/drawing/sprite_renderer.h"
#include "platform/physics/rigid_body.h"
#include "saves/records/mine_saver.h"
#include "stats/skills/stat_sum.h"
#include "towers/toy.h"
#include "towers/weapons/diffuse.h"
#include "towers/weapons/effect_explosion.h"
#include "towers/weapons/firearm.h"

namespace ombrevale {
namespace {

// Both are accelerations for each unit of `speed`. The launch acts for a single physics step.
constexpr float launch_push = 100;
constexpr float seeking_push = 120;

// At a `speed` of 10, a shot that falls below 7 counts as spent.
constexpr float stalling_share = 0.7f;
constexpr float sparkle_seconds = 1.5f;
constexpr float sparks_depth = 4;

}  // namespace

void Arrow::InitArrow(std::shared_ptr<StatSum> statsum, Object& target, float new_speed, Firearm* firearm) {
    InitArrow(std::move(statsum), target.position(), new_speed, firearm);
    // This has to follow the call above, which clears `myTarget`.
    myTarget = &target;
    target_life_ = target.life();
}

void Arrow::InitArrow(std::shared_ptr<StatSum> statsum, Vec3 target, float new_speed, Firearm* firearm) {
    // Done once for each pooled object. The template's mass must be read before a shot changes it.
    if (!rb) {
        rb = get<RigidBody>();
        init_mass = rb->mass();
        sparks_key_ = finalsparks.empty() ? "" : "Arrows/" + finalsparks;
    }
    if (new_speed > 0) speed = new_speed;
    // The rapid-fire skill changes its arrows' skills, which must not reach the rune.
    type = arrow_type == ArrowType::RapidFire ? statsum->clone() : std::move(statsum);
    // Scales from the template's mass, so reuse does not add up: a mass of 2 with a primary of 1.5
    // gives 3 on every flight, not 4.5 on the second.
    if (type->runetype == RuneType::Sensible) rb->setMass(init_mass * type->getPrimary());
    if (diffuse) type->factor = diffuse->Init(type);

    // `Die` made the picture transparent on the last flight.
    sprite_renderer->color.a = 1;
    myFirearm = firearm;
    myTarget = nullptr;
    myStaticTarget = target.xy();
    sourceID = 0;
    lifetime = arrow_type == ArrowType::Sparkle ? sparkle_seconds : -1;
    reach_ = range * Peripheral::Instance->tileSize;
    alive = true;
}

void Arrow::onEnable() {
    if (!alive) return;
    origin = position2D();
    if (effect_explosion) effect_explosion->setOrigin(origin);
    // A copy, so that `fixedUpdate` can stop the seeking of this flight and leave the template's
    // setting alone.
    seeking_ = seek_target;
    const Vec2 direction = getDirection();
    pointAlong(direction);
    // The mass cancels out in the physics, so a heavy arrow leaves as fast as a light one.
    rb->addForce(direction * rb->mass() * launch_push * speed);
}

void Arrow::onDisable() {
    alive = false;
}

Vec2 Arrow::getDirection() const {
    return ((myTarget ? myTarget->position2D() : myStaticTarget) - position2D()).normalized();
}

void Arrow::fixedUpdate() {
    if (!seeking_) return;
    trackTarget();
    // With nothing left to hit it would circle the spot for ever. Without the push, its drag ends it.
    if (!myTarget && distance(position2D(), myStaticTarget) <= rb->velocity().length() * Time::fixed_step) {
        seeking_ = false;
        return;
    }
    const Vec2 direction = getDirection();
    pointAlong(direction);
    rb->addForce(direction * rb->mass() * speed * seeking_push);
}

// Once the target is lost, `myStaticTarget` keeps its last known place, and the shot flies on to
// there.
void Arrow::trackTarget() {
    // A dead monster's object may be walking in again at the far end of the map.
    if (myTarget && myTarget->activeSelf() && myTarget->life() == target_life_) {
        myStaticTarget = myTarget->position2D();
    } else {
        myTarget = nullptr;
    }
}

void Arrow::pointAlong(Vec2 direction) {
    if (!AmStationary()) sprite_renderer->object().setRotation(direction.angle());
}

void Arrow::update() {
    if (!alive) return;
    if (arrow_type == ArrowType::Sparkle) {
        lifetime -= Time::delta();
        if (lifetime <= 0) MakeMeDie(true);
    }
    const float pace = rb->velocity().length();
    // The launch force takes effect only in the next physics step. Until then the pace is 0, which
    // must not count as stalling.
    const bool stalled = !AmStationary() && pace > 0 && pace < speed * stalling_share;
    // A sparkle that has just run out may get here too, but `alive` is already false and the call
    // does nothing.
    if (stalled || distance(origin, position2D()) >= reach_) MakeMeDie(false);
}

// The blast and the diffuse zone may each end the arrow themselves. The first to do so decides
// whether there are sparks, and the last call serves arrows that have neither.
void Arrow::RegisterHit(Vec3 place) {
    if (!alive) return;
    if (myFirearm) ++myFirearm->toy->my_tower_stats->hits;
    if (effect_explosion) effect_explosion->Explode();
    if (diffuse) diffuse->MakeDiffuse(place);
    MakeMeDie(true);
}

void Arrow::MakeMeDie(bool beautifully) {
    if (std::exchange(alive, false)) Die(beautifully);
}

void Arrow::MakeMeDieInstantly(bool beautifully) {
    if (std::exchange(alive, false)) Explode(beautifully);
}

void Arrow::Die(bool beautifully) {
    sprite_renderer->color.a = 0;
    Explode(beautifully);
}

void Arrow::Explode(bool beautifully) {
    if (beautifully) Sparks(position2D());
    Zoo::Instance->returnObject(&object());
}

void Arrow::Sparks(Vec2 place) {
    if (sparks_key_.empty()) return;
    const Ref<Object> sparks = Zoo::Instance->getObject(sparks_key_, false);
    if (!sparks) return;
    // Placed before it is switched on, so the effect starts at the hit.
    sparks->setPosition(Vec3{place, sparks_depth});
    sparks->setActive(true);
}

MineSaver Arrow::getSaver() const {
    const Vec3 place = position();
    return {order, arrow_type, lifetime, place.x, place.y, place.z};
}

}  // namespace ombrevale
