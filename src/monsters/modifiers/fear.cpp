/*
 * Sends a frightened monster back by swapping its steering's goal for the start of its path, and
 * restores the stored goal when the clock runs out. `Init` starts or renews the effect,
 * `YesUpdate` counts the time and `SafeDisable` undoes it. A roll may also lay a zone around the
 * monster, whose handle lets a renewal or the end reach it.
 */
#include "monsters/modifiers/fear.h"

#include "flow/zoo.h"
#include "monsters/hit_me.h"
#include "monsters/movement/ai.h"
#include "monsters/pathfinding/waypoint_sub_path.h"
#include "platform/core/time.h"
#include "stats/skills/fixed_skills.h"
#include "towers/weapons/lava.h"

namespace ombrevale {

namespace {

enum Entry { Duration, PanicSize, PanicStrength, PanicChance };

constexpr float resistance_gained = 0.15f;
constexpr int panic_level = 2;

}  // namespace

float Fear::Init(HitMe& monster, SkillValues stats) {
    my_time = 0;
    lifetime = stats[Duration];
    // A renewal changes only times: a second swap would store the path's start as `finish`, and
    // the real goal would be lost.
    if (is_active) {
        monster.EnableVisuals(MonsterType::Fear, lifetime + 0.1f);
        if (Lava* panic = my_lava.running()) panic->lifespan = lifetime;
        return resistance_gained;
    }

    AI& steering = *monster.my_ai;
    const WaypointSubPath* graph = steering.graph();
    if (!graph) return 0;
    setActive(true);
    my_hitme = &monster;
    finish = std::exchange(steering.player, &graph->start->object());
    steering.getNewPath();
    steering.forward_only = false;
    monster.EnableVisuals(MonsterType::Fear, 2 * lifetime);
    // Stats with fewer than four values have no panic entry, so the size is checked before the
    // read.
    if (stats.size() > PanicChance && rollChance(stats[PanicChance])) CauseMassPanic(stats);
    return resistance_gained;
}

void Fear::CauseMassPanic(SkillValues stats) {
    const Ref<Lava> zone = Zoo::Instance->take<Lava>(lava_name, false);
    if (!zone) return;
    const auto panic = std::make_shared<StatBit>(EffectType::Fear, stats[Duration], 0, true);
    zone->SetLocation(&my_hitme->object(), my_hitme->position(), stats[PanicSize]);
    zone->Init(EffectType::Fear, panic_level, bundleOf(RuneType::Vexing, {panic}), lifetime, true, nullptr);
    zone->object().setActive(true);
    my_lava = ZoneHandle(*zone);
}

void Fear::YesUpdate() {
    my_time += Time::delta();
    if (my_time >= lifetime) SafeDisable();
}

void Fear::SafeDisable() {
    // Cleared here directly: `setActive(false)` calls this method while the flag is still set and
    // would call it again.
    is_active = false;
    my_lava.KillMe();
    AI& steering = *my_hitme->my_ai;
    steering.player = finish;
    steering.forward_only = true;
    if (!steering.dead && !my_hitme->amDying()) steering.getNewPath();
}

}  // namespace ombrevale
