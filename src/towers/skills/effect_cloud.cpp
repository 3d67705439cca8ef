/*
 * Turns a skill's values into a zone at the tapped point. Each Activate fills a Recipe for
 * armCloud, which builds the effect bundle and arms the tap; cast then starts the delayed Fire and
 * either spends the skill named in the recipe or just disarms.
 */
#include "towers/skills/effect_cloud.h"

#include "stats/skills/fixed_skills.h"

namespace ombrevale {

namespace {

enum Entry { Strength, Size, Duration = 3 };

constexpr float teleport_cloud_life = 3;

}  // namespace

void Cloud::armCloud(const StatBit& skill, const Recipe& recipe) {
    const std::vector<float> values = skill.getStats();
    const auto effect = std::make_shared<StatBit>();
    effect->effect_type = recipe.effect;
    effect->base_stat = values.at(Strength);
    effect->dumb = true;
    stats = bundleOf(recipe.rune_type, {effect});
    range = values.at(Size);
    recipe_ = recipe;
    arm(skill);
}

void Cloud::cast(Vec2 tap) {
    startRoutine(Fire(tap));
    // A panic attack leaves this empty, so it has nothing to recharge.
    if (recipe_.recharges) {
        spend(*recipe_.recharges);
    } else {
        Deactivate();
    }
}

Routine Cloud::Fire(Vec2 tap) {
    // The skill is already disarmed during this wait; a Reset in that time stops the routine and
    // no zone appears.
    co_await WaitForSeconds{initial_delay};
    if (makeZone(attack_lava, recipe_.effect, {tap, 0}, range, recipe_.lifespan)) report(recipe_.effect, tap);
}

void EffectCloud::Activate(const StatBit& skill) {
    const auto recharges = cloud_type == EffectCloudType::SpecialSkill ? std::optional(effect_type) : std::nullopt;
    armCloud(skill, {effect_type, rune_type, skill.getStats().at(Duration), recharges});
}

void TeleportCloud::Activate(const StatBit& skill) {
    armCloud(skill, {EffectType::Teleport, RuneType::Vexing, teleport_cloud_life, EffectType::Teleport});
}

void TinyCloud::Activate(const StatBit& skill) {
    // Whatever effect this cloud carries, it is the Teleport skill that recharges.
    armCloud(skill, {type, runeType, teleport_cloud_life, EffectType::Teleport});
}

}  // namespace ombrevale
