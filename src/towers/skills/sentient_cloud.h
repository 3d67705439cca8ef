#pragma once

#include <optional>
#include <string>

#include "towers/skills/cluster.h"
#include "towers/skills/map_skill.h"

namespace ombrevale {

/// A skill that seeks its prey itself: from the hero, one wandering zone sets off after each group of monsters.
class SentientCloud final : public MapSkill {
public:
    EffectType skill_effect_type = EffectType::Bees;        ///< The skill that it recharges.
    EffectType lava_effect_type = EffectType::VexingForce;  ///< What its zones do.
    EffectCloudType cloud_type = EffectCloudType::SpecialSkill;
    RuneType rune_type = RuneType::Vexing;
    std::string attack_lava;
    float update_lava_time = 0.5f;

    SentientCloud() : MapSkill("SentientCloud", false) {}

    void Activate(const StatBit& skill) override;
    void Reset() override;
    const std::vector<Cluster>& getClusters() const { return clusters; }

private:
    void update() override;
    void cast(Vec2 tap) override;
    void SummonCloud();
    void UpdateLavas();
    /// Zones that are still out end by themselves.
    void TurnMeOff();

    std::vector<Cluster> clusters;
    std::optional<Vec3> start_from;
    int how_many = 0;
    float range = 0;
    float lava_life = 0;
    float UPDATE_LAVA_TIMER = 0;
    bool am_running = false;

    DESCRIBE_FIELDS(SentientCloud, (MapSkill), skill_effect_type, lava_effect_type, cloud_type, rune_type, attack_lava, update_lava_time)
};

}  // namespace ombrevale
