/*
 * Scales a monster's defenses down from their initial strengths while its clock runs. Start and
 * end both recompute them from all active weakenings, so the order in which these end does not
 * matter.
 */
#include "monsters/modifiers/weaken.h"

#include "flow/util/get.h"
#include "monsters/hit_me.h"
#include "platform/core/time.h"

namespace ombrevale {

namespace {

enum Entry { Strength, Duration, FinisherChance };

constexpr float kept_after_finisher = 0.05f;
constexpr float xp_divisor = 40;

}  // namespace

float Weaken::Init(HitMe& monster, SkillValues stats) {
    setActive(true);
    my_hitme = &monster;
    my_time = 0;
    lifetime = stats[Duration];
    const bool finisher = stats.size() > FinisherChance && rollChance(stats[FinisherChance]);
    by = finisher ? kept_after_finisher : Get::getPercent(stats[Strength]);
    monster.EnableVisuals(MonsterType::Weaken, lifetime);
    setDefenses();
    return by / xp_divisor;
}

// The shares multiply from 1: two running weakenings that keep 0.5 and 0.8 leave 0.4 of each
// initial strength, and none leaves it whole.
void Weaken::setDefenses() {
    float kept = 1;
    for (const Modifier* modifier : my_hitme->modifiers) {
        const auto* weaken = dynamic_cast<const Weaken*>(modifier);
        if (weaken && weaken->is_active) kept *= weaken->by;
    }
    for (const Defense& initial : my_hitme->init_defenses) my_hitme->SetDefense(initial.type, kept * initial.strength);
}

void Weaken::ReturnToNormal() {
    // The flag goes down first, so that the product leaves this weakening out.
    is_active = false;
    setDefenses();
}

void Weaken::YesUpdate() {
    my_time += Time::delta();
    if (my_time > lifetime) ReturnToNormal();
}

}  // namespace ombrevale
