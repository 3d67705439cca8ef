/*
 * Chooses what the weapon shoots at. getEnemy picks a rule by the kind of weapon or rune, the rule
 * goes through the monsters that can be aimed at and are in range, and choose stores the result,
 * which is null when there are none. last_target outlives the target itself, so that the random
 * and the closest rule can avoid the same monster twice running.
 */
#include <fmt/format.h>
#include <limits>

#include "flow/peripheral.h"
#include "flow/util/get.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "towers/toy.h"
#include "towers/weapons/firearm.h"
#include "towers/weapons/reach.h"

namespace ombrevale {
namespace {

const std::vector<Object*>& monstersOnField() {
    return Peripheral::Instance->monsters_transform->childList();
}

// getOldestEnemy takes the highest of these numbers and getNewestEnemy the lowest.
float ageOf(const Object& monster) {
    return Peripheral::Instance->enemy_list.getID(monster.id());
}

}  // namespace

bool Firearm::EnemyOk(const Object& monster) {
    const int layer = monster.layer();
    return (layer == Get::regularMonsterLayer || layer == Get::flyingMonsterLayer) && monster.activeSelf();
}

bool Firearm::haveATarget() const {
    constexpr float lingering_seconds = 0.5f;
    if (myTarget && myTarget->activeSelf()) return true;
    // nextFireTime is 0 until the first shot; without the first test a tower clock below 0.5
    // seconds would pass for a recent shot.
    return nextFireTime > 0 && toy->getTime() < nextFireTime + lingering_seconds;
}

void Firearm::getEnemy() {
    if (isLaser || isRapidFire()) {
        getNewestEnemy();
    } else if (toy->runetype == RuneType::Vexing) {
        getRandomEnemy();
    } else {
        getOldestEnemy();
    }
}

void Firearm::choose(Object* monster) {
    myTarget = monster;
    if (monster) last_target = monster->id();
}

/// Takes the monster in range that ranks highest, and of equals the first.
///
/// The range is copied first: working out a monster's pose on the way may call into the scene, after which the
/// compiler would read the weapon's range again for every monster.
template <class Rank>
void Firearm::chooseBest(Rank rank) {
    Object* best = nullptr;
    float best_rank = 0;
    const Vec2 here = position2D();
    const float range = current_range;
    for (Object* monster : monstersOnField()) {
        if (!EnemyOk(*monster) || distanceWithin(monster->position2D(), here, range) > range) continue;
        const float its_rank = rank(*monster);
        // Ranks may be negative, so the first monster is taken whatever its rank, not measured
        // against the 0 that best_rank starts with.
        if (best && its_rank <= best_rank) continue;
        best = monster;
        best_rank = its_rank;
    }
    choose(best);
}

void Firearm::getOldestEnemy() {
    chooseBest(ageOf);
}

void Firearm::getNewestEnemy() {
    chooseBest([](const Object& monster) { return -ageOf(monster); });
}

void Firearm::getClosestEnemy() {
    chooseBest([this](const Object& monster) {
        // The last target gets the lowest rank there is and is chosen again only if it is alone:
        // with it at distance 1 and another at 3, the other wins.
        return monster.id() == last_target ? std::numeric_limits<float>::lowest() : -getDistance(monster);
    });
}

void Firearm::getRandomEnemy() {
    candidates_.clear();
    const Vec2 here = position2D();
    const float range = current_range;
    for (Object* monster : monstersOnField()) {
        if (EnemyOk(*monster) && distanceWithin(monster->position2D(), here, range) < range) {
            candidates_.push_back(monster);
        }
    }
    const int count = static_cast<int>(candidates_.size());
    if (count < 2) {
        choose(count == 0 ? nullptr : candidates_.front());
        return;
    }

    constexpr int draws_per_candidate = 5;
    // Draws again whenever the last target comes up, and gives up after a set number: 5 * (2 + 1)
    // = 15 draws for two candidates.
    for (int draw = 0; draw < draws_per_candidate * (count + 1); ++draw) {
        Object* drawn = candidates_[Random::integer(0, count)];
        if (drawn->id() == last_target) continue;
        choose(drawn);
        return;
    }
    Log::error(fmt::format("Could not find a random enemy, {} in range?!\n", count));
    choose(nullptr);
}

}  // namespace ombrevale
