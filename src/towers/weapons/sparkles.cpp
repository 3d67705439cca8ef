/*
 * Turns a skill's figures into a stat sum, a burst size and a wait, then counts that wait down and
 * sprays arrows when asked. `initStats` must come first, since it fills the colours and the stats
 * that the arrows share. `YesUpdate` only marks a burst as due; the burst goes off when
 * `AskSparkles` is handed a monster, and the next wait starts from there.
 */
#include "towers/weapons/sparkles.h"

#include "flow/util/get.h"
#include "monsters/hit_me.h"
#include "monsters/movement/ai.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/drawing/sprite_renderer.h"
#include "platform/physics/collider.h"
#include "stats/skills/stat_bit.h"
#include "stats/skills/stat_sum.h"
#include "towers/weapons/arrow.h"
#include "towers/weapons/firearm.h"

namespace ombrevale {

void Sparkles::InitColors() {
    constexpr float alpha = 90.0f / 255;
    arrow_name = ArrowName{ArrowType::Sparkle};
    colors = {
        {0.4f, 1, 0, alpha}, {0.7f, 0.3f, 1, alpha}, {0.4f, 0.3f, 1, alpha}, {0, 0.6f, 1, alpha}, {0, 1, 1, alpha}};
}

void Sparkles::initStats(const StatBit& skill, int tower_id) {
    const std::vector<float> values = skill.getStats();
    bullets = roundToInt(values[Bullets]);
    fire_time = values[Seconds];

    const float range = static_cast<float>(skill.level) * 0.5f + 1.5f;
    std::vector skills{std::make_shared<StatBit>(EffectType::Force, values[Damage], skill.level, false),
                       std::make_shared<StatBit>(EffectType::Range, range, 0, false)};
    skills.front()->very_dumb = true;
    // The finisher entries are optional, so the size is tested before they are read. The chance is
    // rolled once here, not for each burst: until the next `initStats`, all arrows carry the extra
    // skill or none does.
    if (values.size() > FinisherBullets && values[FinisherChance] > Random::real(0, 1)) {
        skills.push_back(std::make_shared<StatBit>(EffectType::Sparkles, values[FinisherBullets], skill.level, false));
    }
    my_statsum = std::make_shared<StatSum>(0, 0, std::move(skills), RuneType::Sensible);
    my_statsum->towerID = tower_id;
    setActive(true);
    if (colors.empty()) InitColors();
}

void Sparkles::retime(const StatBit& skill) {
    fire_time = skill.getStats()[Seconds];
}

void Sparkles::YesUpdate() {
    // The countdown rests while a burst is due, so a long spell without a monster saves up one
    // burst, not several.
    if (lets_make_sparkles) return;
    TIME_TO_FIRE -= Time::delta();
    lets_make_sparkles = TIME_TO_FIRE <= 0;
}

void Sparkles::SafeDisable() {
    lets_make_sparkles = false;
}

void Sparkles::AskSparkles(HitMe* monster) {
    if (!lets_make_sparkles || !monster) return;
    lets_make_sparkles = false;
    TIME_TO_FIRE = fire_time;
    MakeSparkes(*monster);
}

void Sparkles::MakeSparkes(HitMe& monster) {
    constexpr float full_turn = 2 * pi;
    const Vec2 centre = monster.position2D();
    const float heading = monster.my_ai->forwardDirectionAngle() / full_turn;
    const float size = Get::getColliderSize(monster.getCollider());

    for (int i = 0; i < bullets; ++i) {
        const Vec2 direction = Get::GetDirection(heading + Get::RandomNormal() * full_turn, 2);
        const Vec3 from{centre + direction * size * 1.1f, 0};
        const Vec3 towards{centre + direction * 0.25f, 0};
        const Ref<Arrow> arrow = Get::MakeArrow(arrow_name, from, towards, my_statsum, -1, nullptr, false);
        // A refused arrow ends the burst, and the wait has already begun anew, so the rest are not
        // made up later.
        if (!arrow) return;
        arrow->myFirearm = my_firearm;
        arrow->sourceID = monster.object().id();
        arrow->sprite_renderer->color = colors[Random::integer(0, static_cast<int>(colors.size()))];
        arrow->object().setActive(true);
    }
}

}  // namespace ombrevale
