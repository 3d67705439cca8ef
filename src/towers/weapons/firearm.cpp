/*
 * Keeps a weapon's figures, skill flags and arrow type in step with the rune of its tower.
 * initStats clears the firing state, reads everything once and subscribes to two events. After
 * that an upgrade re-reads only what its effect touches, while a change of day time re-reads the
 * timing and the owl bonus. Both paths finish by choosing the arrow again, because that choice
 * rests on the learned skills and on owl_factor, and isRapidFire() rests on it in turn.
 */
#include "towers/weapons/firearm.h"

#include "flow/sun.h"
#include "stats/runes/rune.h"
#include "stats/skills/stat_bit.h"
#include "stats/skills/stat_sum.h"
#include "towers/tower_animator.h"
#include "towers/toy.h"
#include "towers/weapons/area_effector.h"
#include "towers/weapons/critical.h"
#include "towers/weapons/laser.h"
#include "towers/weapons/rapid_fire.h"
#include "towers/weapons/sparkles.h"

namespace ombrevale {
namespace {

bool firesOwlArrows(const Toy& toy) {
    return toy.runetype == RuneType::Slow || toy.runetype == RuneType::Fast;
}

}  // namespace

void Firearm::initStats(Toy& owner) {
    toy = &owner;
    active = false;
    // At minus one isTemporary() is false, so UseAmmo and AddAmmo leave the ammunition alone until
    // setAmmo gives a real amount.
    ammo = unlimited_ammo;
    ammo_timer = 0;
    start_ammo_by_time = false;
    last_target = 0;
    nextFireTime = 0;
    // Zero stands for no trailing aim point, so getTargetPosition starts the next one on the
    // target itself.
    myPreviousTarget = {};
    CheckForUpgrades();

    Rune::onUpgrade.subscribe(this, &Firearm::onUpgrade);
    Sun::OnDayTimeChange.subscribe(this, &Firearm::onDayTimeChange);
    if (owner.my_animator) owner.my_animator->setType();
}

void Firearm::onDisable() {
    active = false;
    myTarget = nullptr;
    Rune::onUpgrade.unsubscribe(this);
    Sun::OnDayTimeChange.unsubscribe(this);
}

void Firearm::InitAreaEffector() {
    if (area_effector) area_effector->initStats(*this);
}

void Firearm::SetDistanceBonus(float bonus) {
    toy->SetBonus(bonus);
}

void Firearm::CheckForUpgrades() {
    updateRange();
    updateReloadTime();
    CheckIfLaser();
    CheckIfSparklesSkill();
    CheckIfCriticalSkill();
    CheckIfRapidFireSkill();
    CheckIfOwl();
    // Comes last, since setOwlArrows needs the owl_factor that CheckIfOwl has just set.
    updateArrowType();
}

// Upgrades of other runes arrive here too and are dropped by ID. The level is read back from the
// rune, so the rune must hold the new one before it raises the event.
void Firearm::onUpgrade(EffectType type, int id, int /*level*/) {
    if (id != toy->rune->ID) return;
    switch (type) {
        case EffectType::Owl: CheckIfOwl(); break;
        case EffectType::Range: updateRange(); break;
        case EffectType::ReloadTime:
            // A bought reload upgrade must show at once, not only after some other skill makes the weapon look again.
            retime();
            break;
        case EffectType::RapidFire:
            CheckIfRapidFireSkill();
            updateRange();
            break;
        case EffectType::Laser: CheckIfLaser(); break;
        case EffectType::Sparkles: CheckIfSparklesSkill(); break;
        case EffectType::Critical: CheckIfCriticalSkill(); break;
        case EffectType::Diffuse: updateReloadTime(); break;
        case EffectType::Focus:
            updateReloadTime();
            updateRange();
            break;
        default: break;
    }
    updateArrowType();
    if (toy->my_animator) toy->my_animator->setType();
}

void Firearm::onDayTimeChange(TimeName /*time*/) {
    // A rune restored with its tower hears of the turn after the weapon does, and must have the new figures first.
    toy->rune->UpdateStats();
    retime();
    CheckIfOwl();
    updateArrowType();
}

void Firearm::retime() {
    const float old_wait = runningWait();
    updateReloadTime();
    CheckIfRapidFireSkill();
    const float new_wait = runningWait();
    // The shot under way is stretched or shrunk with the rhythm: it neither comes at once nor waits for the old one.
    const float now = toy->getTime();
    // Keeps the share of the wait still to go: with 1.2 of 2 seconds left and a new wait of 1
    // second, the shot comes in 0.6 seconds. A shot already due stays due, and an old wait of zero
    // is never divided by.
    if (old_wait > 0 && nextFireTime > now) nextFireTime = now + (nextFireTime - now) * new_wait / old_wait;
    if (area_effector) area_effector->retime();
    if (isLaser) laser->retime(reload_time);
    if (isSparkles) sparkles->retime(*toy->rune->getStatBit(EffectType::Sparkles));
}

float Firearm::runningWait() const {
    return isRapidFire() ? rapid_fire->runningWait() : reload_time;
}

bool Firearm::hasLearned(EffectType skill) const {
    return toy->rune->getLevel(skill) > 0;
}

void Firearm::updateRange() {
    current_range = toy->rune->getRange();
    if (area_effector) area_effector->updateHaloSize();
}

void Firearm::updateReloadTime() {
    reload_time = toy->rune->stat_sum->getReloadTime(false);
}

void Firearm::updateArrowType() {
    if (firesOwlArrows(*toy)) {
        setOwlArrows();
        return;
    }
    ArrowType type = default_arrow_type;
    // The first learned skill in this order wins. A rune with both Diffuse and RapidFire shoots
    // Diffuse arrows, so isRapidFire() is false and the weapon keeps to reload_time.
    if (hasLearned(EffectType::Diffuse)) {
        type = ArrowType::Diffuse;
    } else if (hasLearned(EffectType::Focus)) {
        type = ArrowType::Focus;
    } else if (hasLearned(EffectType::RapidFire)) {
        type = ArrowType::RapidFire;
    } else if (hasLearned(EffectType::Critical)) {
        type = ArrowType::Critical;
    }
    current_arrow_name = ArrowName{type};
}

void Firearm::setOwlArrows() {
    const bool owl = owl_factor > 0;
    if (toy->runetype == RuneType::Slow) {
        current_arrow_name = ArrowName{owl ? ArrowType::SlowOwl : ArrowType::Slow};
    } else {
        current_arrow_name = ArrowName{owl ? ArrowType::FastOwl : ArrowType::Fast};
    }
}

bool Firearm::isRapidFire() const {
    return current_arrow_name.type == ArrowType::RapidFire && rapid_fire;
}

Sprite Firearm::GetLaserMaterial() {
    if (!laser_material) laser_material = Sprite::load("Materials/default_laser_material");
    return laser_material;
}

void Firearm::CheckIfLaser() {
    if (!laser) return;
    const bool was_laser = std::exchange(isLaser, hasLearned(EffectType::Laser));
    if (isLaser) {
        laser->initStats(*this);
    } else if (was_laser) {
        // NullTarget reaches through the laser's firearm, which initStats sets, so it is called
        // only when the beam was in use before.
        laser->NullTarget();
    }
}

void Firearm::CheckIfSparklesSkill() {
    isSparkles = sparkles && hasLearned(EffectType::Sparkles);
    if (isSparkles) sparkles->initStats(*toy->rune->getStatBit(EffectType::Sparkles), object().id());
}

void Firearm::CheckIfCriticalSkill() {
    isCritical = critical && hasLearned(EffectType::Critical);
    if (isCritical) critical->Init(toy->rune->getStatBit(EffectType::Critical)->getStats());
}

void Firearm::CheckIfRapidFireSkill() {
    if (!hasLearned(EffectType::RapidFire)) return;
    InitRapidFire();
    const std::shared_ptr<StatBit> skill = toy->rune->getStatBit(EffectType::RapidFire);
    rapid_fire->Init(skill->getStats(), toy->rune->get(EffectType::VexingForce), skill->level);
}

void Firearm::InitRapidFire() {
    // The component is added once and then reused; a later call to Init just gives it new figures.
    if (!rapid_fire) rapid_fire = object().add<RapidFire>();
}

void Firearm::CheckIfOwl() {
    if (!firesOwlArrows(*toy)) return;
    // isOwl tells that the skill is learned, by day too, while owl_factor is above zero only at
    // night. The stat is a percentage, so 100 gives a factor of 1.
    isOwl = hasLearned(EffectType::Owl);
    const bool hunting = isOwl && Sun::Instance->GetCurrentTime() == TimeName::Night;
    owl_factor = hunting ? toy->rune->getStatBit(EffectType::Owl)->getStats()[0] / 100 : 0;
}

}  // namespace ombrevale
