#include "towers/skills/sentient_cloud.h"

#include "flow/peripheral.h"
#include "platform/core/time.h"
#include "stats/fixed_skills.h"
#include "towers/weapons/firearm.h"
#include "towers/weapons/lava.h"

namespace ombrevale {

namespace {

enum Entry { Clusters, Strength, Size, Duration };

}  // namespace

void SentientCloud::Activate(const StatBit& skill) {
    if (const Ref<Firearm> hero = heroFirearm(rune_type); hero && !start_from) start_from = hero->position();
    if (!start_from) {
        refuse(skill_effect_type);
        return;
    }
    const std::vector<float> values = skill.getStats();
    const auto effect = fixedSkill(lava_effect_type, values.at(Strength));
    effect->level = 0;
    stats = bundleOf(rune_type, {effect});
    how_many = floorToInt(values.at(Clusters));
    range = values.at(Size);
    lava_life = values.at(Duration);
    arm(skill);
    report(EffectType::Bees);
}

void SentientCloud::cast(Vec2 /*tap*/) {
    SummonCloud();
    if (cloud_type == EffectCloudType::SpecialSkill) {
        spend(skill_effect_type);
    } else {
        Deactivate();
    }
}

void SentientCloud::SummonCloud() {
    std::vector<Ref<Object>> monsters = Peripheral::Instance->monsters_transform->children();
    std::erase_if(monsters, [](const Object* monster) { return !monster->activeSelf(); });
    clusters = Cluster::pick(std::move(monsters), how_many);
    for (Cluster& cluster : clusters) {
        const Ref<Lava> zone = makeZone(attack_lava, skill_effect_type, start_from.value(), range, lava_life);
        if (zone) cluster.my_lava = ZoneHandle(*zone);
        cluster.startLava();
    }
    UPDATE_LAVA_TIMER = update_lava_time;
    am_running = true;
}

void SentientCloud::update() {
    if (!am_running || Time::scale() == 0) return;
    if (UPDATE_LAVA_TIMER <= 0) {
        UPDATE_LAVA_TIMER = update_lava_time;
        UpdateLavas();
    }
    // A physics step for each frame, whatever the game's speed.
    UPDATE_LAVA_TIMER -= Time::fixed_step;
}

void SentientCloud::UpdateLavas() {
    for (Cluster& cluster : clusters) cluster.updateLava();
    std::erase_if(clusters, [](const Cluster& cluster) { return !cluster.my_lava.running(); });
    if (clusters.empty()) TurnMeOff();
}

void SentientCloud::TurnMeOff() {
    am_running = false;
    clusters.clear();
    if (!am_active) start_from.reset();
}

void SentientCloud::Reset() {
    MapSkill::Reset();
    TurnMeOff();
}

}  // namespace ombrevale
