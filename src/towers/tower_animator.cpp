/*
 * Passes a tower's state to all its animators: the skill branch as a number, single shots as a
 * trigger, and continuous firing as a flag polled from the weapon. The flag goes out only when it
 * changes, while the branch is sent only when `setType` is called.
 */
#include "towers/tower_animator.h"

#include "flow/peripheral.h"
#include "platform/drawing/animator.h"
#include "stats/runes/rune.h"
#include "towers/toy.h"
#include "towers/weapons/firearm.h"

namespace ombrevale {
namespace {

constexpr float seconds_between_fidgets = 4;

/// -1 and 1 for the two exclusive branches of a skill tree, 0 for neither.
int branchOf(const Toy& toy) {
    // The first skill is tested first, so it wins if both have levels.
    const auto branch = [&toy](EffectType first, EffectType second) {
        if (toy.rune->getLevel(first) > 0) return -1;
        return toy.rune->getLevel(second) > 0 ? 1 : 0;
    };
    switch (toy.runetype) {
        case RuneType::Sensible: return branch(EffectType::Laser, EffectType::Diffuse);
        case RuneType::Airy: return branch(EffectType::Weaken, EffectType::Calamity);
        case RuneType::Vexing: return branch(EffectType::Focus, EffectType::RapidFire);
        default: return 0;
    }
}

}  // namespace

void TowerAnimator::onEnable() {
    if (!idleAction) return;
    // The animators and the wait between fidgets both use real time, so neither follows the game's
    // speed.
    for (const Ref<Animator>& animator : animators) animator->real_time = true;
    startRoutine(_idleAction(seconds_between_fidgets));
}

void TowerAnimator::onDisable() {
    // Clears the remembered flag too, so a tower enabled again while firing sends the change anew.
    setFiring(false);
}

void TowerAnimator::update() {
    const Toy& toy = *my_toy;
    // Only a quick tower that animates its whole time of firing is followed, and a tower's kind is its template's.
    if (toy.runetype != RuneType::Sensible || !toy.firearm || toy.synchronizeFiringAnimation) {
        sleepFrameStep();
        return;
    }
    // During a pause the flag keeps its last value.
    if (!Peripheral::Instance->isPaused()) setFiring(toy.firearm->haveATarget());
}

void TowerAnimator::setType() {
    for (const Ref<Animator>& animator : animators) animator->setInteger("Type", branchOf(*my_toy));
}

void TowerAnimator::setFiringz() {
    for (const Ref<Animator>& animator : animators) animator->setTrigger("Fire");
}

void TowerAnimator::setFiring(bool firing) {
    if (firing == isFiring) return;
    isFiring = firing;
    for (const Ref<Animator>& animator : animators) animator->setBool("isFiring", firing);
}

Routine TowerAnimator::_idleAction(float timer) {
    for (;;) {
        // Triggered before the wait, so the first fidget comes at once on enabling.
        for (const Ref<Animator>& animator : animators) animator->setTrigger("idleAction");
        co_await WaitForRealSeconds{timer};
    }
}

}  // namespace ombrevale
