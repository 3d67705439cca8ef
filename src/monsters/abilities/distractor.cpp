/*
 * Lets a monster launch decoys, other monsters or a shield, either in timed batches or in one
 * burst from `DisableAction`. Both ways ask `getAdjustedNumberOfDecoys` how many may be launched
 * and then call `RandomLaunchDecoy` for each. What is launched under a cap goes into `decoys`,
 * which the next count prunes.
 */
#include "monsters/abilities/distractor.h"

#include "flow/moon.h"
#include "flow/noisemaker.h"
#include "flow/peripheral.h"
#include "flow/util/get.h"
#include "flow/zoo.h"
#include "monsters/abilities/decoy.h"
#include "monsters/body.h"
#include "monsters/dog_tag.h"
#include "monsters/hit_me.h"
#include "monsters/movement/ai.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/physics/rigid_body.h"

namespace ombrevale {

namespace {

constexpr float summon_aura_time = 0.5f;
constexpr float shield_depth = 1;

}  // namespace

void Distractor::onCreate() {
    // Caps the interval so that `number` of them fit into half a period: with a period of 6 and a
    // number of 3, at most 1.
    if (number > 0) interval = std::min(interval, period / static_cast<float>(2 * number));
}

void Distractor::onEnable() {
    last_time = 0;
    TIME = 0;
    how_many_times = init_how_many_times;
    // What an earlier life launched no longer counts towards `max_number`.
    decoys.clear();
}

void Distractor::YesUpdate() {
    // Nothing more to count in this life; a disruption or the next life wakes it.
    if (upon_death || how_many_times < 1) return sleepFrameStep();
    TIME += Time::delta();
    // The first batch comes after a full period, as both times start at 0.
    if (TIME - last_time <= period) return;
    last_time = TIME;
    startRoutine(MakeDecoys());
}

void Distractor::DisableAction() {
    // A disrupted monster launches nothing here, and the burst does not use up `how_many_times`.
    if (upon_death && is_active && disabled_timer <= 0) MakeDecoysRightNow();
}

void Distractor::SafeDisable() {
    stopAllRoutines();
    if (my_shield && my_shield->shields(my_hitme->my_body)) my_shield->Die();
}

int Distractor::getAdjustedNumberOfDecoys() {
    if (max_number <= 0 || type == DistractorType::Shield) return number;
    std::erase_if(decoys, [](const Launched& launched) {
        // Pooled objects are reused, so an active one may be in a later life with another user.
        // Only a matching life number shows that it is still the one launched here.
        return !launched.object || !launched.object->activeSelf() || launched.object->life() != launched.life;
    });
    // With a number of 3, a cap of 5 and 4 still out, 1 is launched. A result of 0 or less makes
    // the callers' loops do nothing.
    return std::min(number, max_number - static_cast<int>(decoys.size()));
}

Routine Distractor::MakeDecoys() {
    --how_many_times;
    for (int left = getAdjustedNumberOfDecoys(); left > 0; --left) {
        if (Time::scale() == 0) co_await WaitForSeconds{interval};
        RandomLaunchDecoy();
    }
}

void Distractor::MakeDecoysRightNow() {
    const int count = getAdjustedNumberOfDecoys();
    if (count > 1) Noisemaker::playIfPresent("distractor_monster");
    for (int i = 0; i < count; ++i) RandomLaunchDecoy();
}

void Distractor::RandomLaunchDecoy() {
    // One draw serves both the offset and the decoy's rotation: 0.25 is a quarter turn, pi / 2 in
    // radians and 90 in degrees.
    const float turn = Random::real(0, 1);
    const Vec2 offset = Get::GetDirection(2 * pi * turn, how_far);
    my_hitme->setVisuals(MonsterType::SummonDecoy, summon_aura_time);
    switch (type) {
        case DistractorType::Decoy: throwDecoy(360 * turn, offset); break;
        case DistractorType::Monster: releaseMonster(offset); break;
        case DistractorType::Shield: raiseShield(); break;
        case DistractorType::Null: break;
    }
}

void Distractor::throwDecoy(float degrees, Vec2 offset) {
    // Taken inactive, so that it is named, parented and placed before it wakes. Until `setActive`
    // the pool still counts it as free, so no other take may come in between.
    const Ref<Decoy> thrown = Zoo::Instance->take<Decoy>(decoy, false);
    if (!thrown) return;
    Object& toy = thrown->object();
    toy.name = decoy + Peripheral::Instance->IncrementMonsterCount();
    toy.setParent(object().parent());
    toy.setPosition(position());
    toy.setRotation(degrees);
    toy.setActive(true);
    thrown->my_rigidbody->setVelocity(offset * init_velocity * 2);
    remember(*thrown);
}

void Distractor::releaseMonster(Vec2 offset) {
    const AI& steering = *my_hitme->my_ai;
    const Ref<HitMe> released =
        Peripheral::Instance->makeMonster(decoy, steering.path, position() + Vec3{offset, 0}, 0, 0);
    if (!released) return;
    const int wave = steering.my_dogtag->wave;
    Moon::Instance->enemySpawned(wave);
    // The newcomer joins its summoner's wave, the same one that `Moon` was just told about.
    released->my_ai->my_dogtag->wave = wave;
    for (Modifier* tech : released->enemy_tech) {
        // With `one_level`, a released monster cannot launch more through its own distractors,
        // which ends the chain after one step.
        if (one_level && dynamic_cast<Distractor*>(tech)) tech->setActive(false);
    }
    remember(*released);
}

void Distractor::raiseShield() {
    // A fallen shield is free in its pool, and may be another monster's by now.
    if (!my_shield || !my_shield->shields(my_hitme->my_body)) my_shield = Zoo::Instance->take<Decoy>(decoy, false);
    if (!my_shield) return;
    Object& shield = my_shield->object();
    shield.setParent(&my_hitme->object(), false);
    shield.setLocalPosition(Vec3{decoy_position.xy(), shield_depth});
    shield.setLocalRotation(0);
    shield.setLocalScale(Vec3::all(1));
    // For a shield that is still up, this renews its lives and time instead of raising a second
    // one.
    my_shield->Init(DistractorType::Shield, my_hitme->my_body);
    shield.setActive(true);
}

void Distractor::remember(const DistractorObject& launched) {
    // Without a cap nothing prunes the list, so it would keep growing if launches were recorded.
    if (max_number > 0) decoys.push_back({&launched.object(), launched.object().life()});
}

}  // namespace ombrevale
