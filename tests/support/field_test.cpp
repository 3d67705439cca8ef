/*
 * Puts monsters on the road by hand, then hits, kills and measures them. Both wound and kill go
 * through hit, which wraps one skill in a bundle and passes it to HurtMe without a tower.
 */
#include "support/field_test.h"

#include "flow/util/get.h"
#include "monsters/dog_tag.h"
#include "monsters/visuals/effect_visuals.h"

namespace ombrevale {

Ref<HitMe> FieldTest::spawn(const std::string& kind, float share, int path) {
    const Ref<HitMe> monster = level().makeMonster(kind, path, {pointOnPath(share, path), 0}, 5, 10);
    // Set before the frame below, so that this frame already sees a monster outside the waves.
    monster->my_ai->my_dogtag->wave = -1;
    step();
    return monster;
}

std::vector<Ref<HitMe>> FieldTest::onField(const std::string& kind) {
    std::vector<Ref<HitMe>> monsters = level().monsters_transform->getAllInChildren<HitMe>();
    std::erase_if(monsters, [&](const HitMe* monster) { return monster->stats.name != kind || !monster->isAlive(); });
    return monsters;
}

float FieldTest::hit(HitMe& monster, RuneType rune, const std::shared_ptr<StatBit>& skill) {
    return monster.HurtMe(*bundleOf(rune, {skill}), nullptr, EffectType::Null);
}

float FieldTest::wound(HitMe& monster, float mass) {
    return hit(monster, RuneType::Airy, fixedSkill(EffectType::DirectDamage, mass * Get::damage_scale));
}

void FieldTest::kill(HitMe& monster) {
    // The full starting mass is used, whatever is left of it, and the death is then checked at
    // once, without a frame between.
    wound(monster, monster.GetInitMass());
    monster.checkIfWasKilled();
}

float FieldTest::defense(const HitMe& monster, EffectType type) {
    return Get::GetDefense(monster.defenses, type);
}

bool FieldTest::shows(const HitMe& monster, MonsterType aura) {
    return monster.my_visuals->GetAura(aura).am_running;
}

float FieldTest::travel(const HitMe& monster, float seconds) {
    float way = 0;
    // Adds up the way frame by frame: 1 forward and 1 back makes 2, not 0.
    for (int frame = roundToInt(seconds / Engine::virtual_frame); frame > 0; --frame) {
        const Vec2 before = monster.position2D();
        step();
        way += distance(before, monster.position2D());
    }
    return way;
}

}  // namespace ombrevale
