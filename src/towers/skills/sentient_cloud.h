#pragma once

#include <optional>
#include <string>

#include "towers/skills/cluster.h"
#include "towers/skills/map_skill.h"

namespace ombrevale {

/// A skill that seeks its prey itself: from the hero, one wandering zone sets off after each group of monsters.
class SentientCloud final : public MapSkill {
public:
    static constexpr int no_cluster = -1;
    static constexpr float unmeasured = 99999;

    EffectType skill_effect_type = EffectType::Bees;        ///< The skill that it recharges.
    EffectType lava_effect_type = EffectType::VexingForce;  ///< What its zones do.
    EffectCloudType cloud_type = EffectCloudType::SpecialSkill;
    RuneType rune_type = RuneType::Vexing;
    std::string attack_lava;
    float update_lava_time = 0.5f;

    SentientCloud() : MapSkill("SentientCloud", false) {}

    void Activate(const StatBit& skill) override;
    void Reset() override;
    /// The index of the group that holds the monster of this identifier, or `no_cluster`.
    int getCluster(int id) const;
    /// How far apart two monsters were when the last group was formed, or `unmeasured`.
    float getDistance(int from, int to) const;

private:
    /// How far a monster is from the centre of the group being formed.
    struct object_distance {
        Ref<Object> from;
        Ref<Object> to;
        float distance = 0;

        bool Equals(int one, int other) const;
        int CompareTo(const object_distance& other) const;
    };

    void update() override;
    void cast(Vec2 tap) override;
    void SummonCloud();
    /// Each group takes the nearer half around its centre, and the farthest monster centres the next.
    void PickClusters();
    /// One entry for each monster that is in no group yet.
    std::vector<object_distance> getDistances(const std::vector<Ref<Object>>& monsters, int centre_id) const;
    static Ref<Object> getTransform(int id, const std::vector<Ref<Object>>& monsters);
    void Fire();
    void UpdateLavas();
    /// Zones that are still out end by themselves.
    void TurnMeOff();

    std::vector<Cluster> clusters;
    std::vector<object_distance> distances;
    std::optional<Vec3> start_from;
    int how_many = 0;
    float range = 0;
    float lava_life = 0;
    float UPDATE_LAVA_TIMER = 0;
    bool am_running = false;

    DESCRIBE_FIELDS(SentientCloud, (MapSkill), skill_effect_type, lava_effect_type, cloud_type, rune_type, attack_lava,
                    update_lava_time)
};

}  // namespace ombrevale
