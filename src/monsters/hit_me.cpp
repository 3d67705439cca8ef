/*
 * Carries a pooled monster through a life: `initStats` fits it with health and auras, and `Die`
 * pays out, tells the waves and hands the object back. Health sits in a separate `Mass` part,
 * which wakes the frame step when it runs out; `update` then finds the death and goes through
 * `DiePretty` to `Die`. Falling off the map and shrinking into the castle end in `Die` too, but
 * unpaid. The `dying` flag, raised first in `Die` and lowered near the end of `initStats`, keeps a
 * second death and new auras out in between.
 */
#include "monsters/hit_me.h"

#include "controls/visuals/play_n_pause.h"
#include "devtools/balancing/level_balancer.h"
#include "flow/moon.h"
#include "flow/noisemaker.h"
#include "flow/peripheral.h"
#include "flow/util/clone_util.h"
#include "flow/util/manager.h"
#include "flow/zoo.h"
#include "monsters/body.h"
#include "monsters/dog_tag.h"
#include "monsters/mass.h"
#include "monsters/movement/ai.h"
#include "monsters/visuals/effect_visuals.h"
#include "monsters/visuals/enemy_animator.h"
#include "monsters/visuals/sparks.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"

namespace ombrevale {

namespace {

constexpr const char* health_key = "Monsters/Helpers/Mass";
constexpr const char* visuals_key = "Core/EffectVisuals";

constexpr float alive_check_period = 1;
/// A monster this far below its next waypoint has fallen off the map.
constexpr float fatal_drop = 10;

constexpr int shrink_steps = 10;
constexpr float shrink_step_time = 0.1f;
constexpr float shrink_factor = 0.85f;
constexpr float smallest_size = 0.15f;
constexpr float largest_size = 3;

const char* deathSound(EnemyType kind) {
    using enum EnemyType;
    switch (kind) {
        case Magical:
        case Bird: return "fly_died";
        case Soldier:
        case SuperSoldier:
        case MechSoldier: return "human_died";
        case TinyPlane:
        case Plane:
        case SuperPlane:
        case AssemblyPlane: return "flying_monster_died";
        default: return "tank_died";
    }
}

void attach(Object& part, Object& parent) {
    part.setParent(&parent, false);
    // A part from the pool may still have the placement of an earlier use, so it is reset relative
    // to the new parent.
    part.setLocalPosition(Vec3{});
    part.setLocalRotation(0);
    part.setLocalScale(Vec3::all(1));
}

}  // namespace

void HitMe::initStats(const enemyStats& kind) {
    findParts();
    // A monster that was cleared away with its level never died, and is still under its effects.
    dying = true;
    switchOffModifiers();

    stats = kind.DeepClone();
    // `init_defenses` stays as the level that gained resistance wears off to, while `defenses`
    // changes during the life.
    init_defenses = CloneUtil::copyList(stats.defenses);
    defenses = CloneUtil::copyList(stats.defenses);
    modified_defenses = normalize_defenses_is_running = false;
    object().setLocalScale(Vec3::all(1));
    // Below zero means not yet recorded: the first life notes the AI's speed, and later ones
    // restore it.
    if (init_speed < 0) init_speed = my_ai->speed;
    my_ai->speed = init_speed;
    initHealth();
    initVisuals();

    dying = arrived_ = false;
    // The check of an earlier life may still be repeating, and a second would run beside it.
    cancelRepeats();
    repeat(&HitMe::CheckIfAlive, 0, alive_check_period);
    for (const Ref<Modifier>& tech : enemy_tech) {
        // A disruption left from the last life would otherwise hold the ability back in this one.
        tech->disabled_timer = 0;
        tech->setActive(true);
    }
}

void HitMe::findParts() {
    // `my_ai` marks the search as done, so later lives reuse the parts found in the first.
    if (my_ai) return;
    my_ai = get<AI>();
    my_body = object().getInChildren<Body>();
    my_collider = object().getInChildren<Collider>();
    my_rigidbody = object().getInChildren<RigidBody>();
}

void HitMe::switchOffModifiers() {
    for (const Ref<Modifier>& modifier : modifiers) modifier->setActive(false);
    for (const ZoneHandle& zone : lavas) zone.KillMe();
    lavas.clear();
}

bool HitMe::owns(const Component* part) const {
    return part && part->object().activeSelf() && part->object().isInside(object());
}

void HitMe::initHealth() {
    if (init_mass < 0) init_mass = my_rigidbody->mass();
    // Must come before `Define`, which takes the body's present mass as full health; what the last
    // life left would otherwise count as full.
    my_rigidbody->setMass(init_mass);
    if (!owns(mass)) mass = Zoo::Instance->take<Mass>(health_key, true);
    attach(mass->object(), object());
    mass->Define(*this, *my_rigidbody, status_bar_location);
}

void HitMe::update() {
    // The running flag is exchanged only when defenses have changed, and its old value keeps a
    // second decay routine from starting.
    if (modified_defenses && !std::exchange(normalize_defenses_is_running, true)) startRoutine(NormalizeDefense());
    checkIfWasKilled();
    // Most frames find nothing to do, so it sleeps until its health runs out or its defenses change. Once dead, it is
    // either gone or dying already, and nothing is left to look at before its next life.
    if (!modified_defenses) sleepFrameStep();
}

bool HitMe::checkIfWasKilled() {
    if (!mass || !mass->amIDead()) return false;
    if (isAlive()) DiePretty();
    return true;
}

void HitMe::CheckIfAlive() {
    // With the next waypoint at height 3, a monster below -7 dies.
    if (!my_ai->Path.empty() && position().y < my_ai->Path.front().position.y - fatal_drop) Die(false);
}

void HitMe::DiePretty() {
    // The puff stays with the monster until a level is cleared; after that it may be another's.
    const Object* puff = death_effect_object ? &death_effect_object->object() : nullptr;
    if (!puff || !puff->activeSelf() || puff->life() != death_effect_life_) {
        death_effect_object = Zoo::Instance->take<PlayNPause>(death_effect, true);
    }
    if (death_effect_object) {
        death_effect_life_ = death_effect_object->object().life();
        death_effect_object->object().setPosition(Vec3{position2D(), sparks_depth});
        death_effect_object->StartMe();
    }
    Die(true);
}

void HitMe::DieSpecial() {
    // `dying` stays false while it shrinks, so it can still be hurt until `Die` is called.
    arrived_ = true;
    startRoutine(DieSlowly());
}

Routine HitMe::DieSlowly() {
    // Ten steps take about a second and bring a size of 1 down to about 0.2, which is still above
    // the lower bound.
    for (int step = 0; step < shrink_steps; ++step) {
        SizeMe(shrink_factor);
        co_await WaitForSeconds{shrink_step_time};
    }
    Die(false);
}

void HitMe::SizeMe(float factor) {
    // Dividing by the length of a unit scale makes (2, 2, 2) a size of 2. The bound is tested on
    // the size after the change, and a step that would pass it is dropped whole: from 0.17, a
    // factor of 0.85 would give 0.1445, so the monster stays at 0.17.
    const float size = object().localScale().length() * factor / Vec3::all(1).length();
    if (factor < 1 ? size > smallest_size : size < largest_size) object().setLocalScale(object().localScale() * factor);
}

void HitMe::Die(bool iwaskilled) {
    if (std::exchange(dying, true)) return;
    switchOffModifiers();
    for (const Ref<Modifier>& tech : enemy_tech) {
        if (iwaskilled) tech->DisableAction();
        tech->setActive(false);
    }
    my_ai->Die();
    if (my_visuals) my_visuals->Die();
    Noisemaker::playIfPresent(deathSound(stats.getEnemyType()));
    // Has to precede the return to the pool, since the reward is placed at the monster's position.
    if (iwaskilled) payOut();

    Peripheral::Instance->targets.removeByID(this);
    // Kills and unpaid deaths are both reported, under the wave on the monster's dog tag.
    if (const auto waves = manager<Moon>()) waves->enemyDied(my_ai->my_dogtag->wave);
    Zoo::Instance->returnObject(&object(), true);
}

void HitMe::payOut() {
    if (object().tag != "Enemy" || LevelBalancer::isOn()) return;
    Peripheral::Instance->addDreams(stats.point_factor, position(), true);
    onMakeWish(stats.inventory, position());
}

float HitMe::getPercentMass() const {
    return mass->getPercentMass();
}

void HitMe::setPercentMass(float percent) {
    mass->setPercentMass(percent);
}

void HitMe::setInitMass(float full) {
    // Recorded even without a health part of its own, so that the next `initHealth` starts from
    // it.
    init_mass = full;
    if (owns(mass)) mass->setInitMass(full);
}

bool HitMe::IsHurt() const {
    return mass && mass->IsHurt();
}

void HitMe::initVisuals() {
    if (!owns(my_visuals)) my_visuals = Zoo::Instance->take<EffectVisuals>(visuals_key, true);
    my_ai->visuals = my_visuals;
    if (!my_visuals) return;
    attach(my_visuals->object(), *object().child(0));
    my_visuals->mass = mass;
    my_visuals->DisableAll();
    my_visuals->setRotation();
    setVisualsDirection(facing(), true);
}

Vec2 HitMe::facing() const {
    return my_ai->animator ? my_ai->animator->getCurrentDir() : Vec2{1, 0};
}

void HitMe::setVisuals(MonsterType type, float time) {
    if (type == MonsterType::Null) return;
    // Shown first, because an unforced direction is ignored while the auras are off.
    EnableVisuals(type, time);
    setVisualsDirection(facing());
}

void HitMe::EnableVisuals(MonsterType type, float time) {
    if (my_visuals && !dying) my_visuals->Enable(type, time);
}

void HitMe::AuraOn(MonsterType type, float time) {
    if (aura) aura->Enable(type, time);
}

void HitMe::setVisualsDirection(Vec2 dir, bool force) {
    if (!force && visuals_direction_ == dir) return;
    if (!my_visuals || !(force || my_visuals->amEnabled())) return;
    // Recorded only past the tests above, so a direction asked for while the auras are hidden is
    // not mistaken for one already placed.
    visuals_direction_ = dir;
    if (effect_visual_positions.empty()) my_visuals->setPosition({}, effect_visuals_scale);
    // A single listed position serves whichever way the monster faces. Among several, the
    // direction must match exactly: with entries for (1, 0) and (0, 1), facing (0, 1) takes the
    // second, and facing (-1, 0) leaves the auras where they were.
    for (const LocationVector& location : effect_visual_positions) {
        if (effect_visual_positions.size() > 1 && location.direction != dir) continue;
        my_visuals->setPosition(location.position, effect_visuals_scale);
        return;
    }
}

}  // namespace ombrevale
