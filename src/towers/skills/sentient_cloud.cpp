/*
 * Splits the active monsters into groups and sends a wandering zone after each. Activate settles
 * the starting place and the values; a tap runs SummonCloud, which picks the clusters, launches
 * their zones and sets am_running. From then on update calls UpdateLavas at intervals to steer the
 * zones and drop finished clusters, until none is left and TurnMeOff ends the run. Armed and
 * running are separate states: a cast disarms the skill while its zones go on hunting.
 */
#include "towers/skills/sentient_cloud.h"

#include <algorithm>

#include "flow/peripheral.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "stats/skills/fixed_skills.h"
#include "towers/weapons/firearm.h"
#include "towers/weapons/lava.h"

namespace ombrevale {

namespace {

enum Entry { Clusters, Strength, Size, Duration };

}  // namespace

void SentientCloud::Activate(const StatBit& skill) {
    // A starting place that is already set is kept, even if the hero has moved since. With neither
    // a hero nor a kept place the zones would have nowhere to start, so the skill is refused.
    if (const Ref<Firearm> hero = Peripheral::Instance->getHero(rune_type); hero && !start_from)
        start_from = hero->position();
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
    PickClusters();
    Fire();
    UPDATE_LAVA_TIMER = update_lava_time;
    am_running = true;
}

void SentientCloud::PickClusters() {
    clusters.clear();
    std::vector<Ref<Object>> monsters = Peripheral::Instance->monsters_transform->children();
    std::erase_if(monsters, [](const Object* monster) { return !monster->activeSelf(); });
    // With nobody to hunt there are no clusters, and the first UpdateLavas ends the run.
    if (monsters.empty()) return;

    // The first centre is random; each later one is the monster farthest from the centre before
    // it, which spreads the groups over the field.
    int centre = monsters[Random::integer(0, static_cast<int>(monsters.size()))]->id();
    do {
        distances = getDistances(monsters, centre);
        // Everyone already belongs to a group, so there may be fewer clusters than how_many.
        if (distances.empty()) return;
        // Puts the farthest monster last, where the limit below and the next centre are read from.
        std::ranges::stable_sort(distances, [](const auto& a, const auto& b) { return a.CompareTo(b) < 0; });
        Cluster& cluster = clusters.emplace_back();
        for (const object_distance& entry : distances) {
            // The nearer half of the reach joins. With distances 0, 1, 3 and 4 the limit is 2, so
            // the first two form the group, and the one at 4 stays free to be the next centre. The
            // centre itself, at 0, always belongs, so no group is empty.
            if (entry.distance <= distances.back().distance / 2) cluster.addObject(*entry.to);
        }
        centre = distances.back().to->id();
    } while (std::ssize(clusters) < how_many);
}

std::vector<SentientCloud::object_distance> SentientCloud::getDistances(const std::vector<Ref<Object>>& monsters,
                                                                        int centre_id) const {
    std::vector<object_distance> table;
    const Ref<Object> centre = getTransform(centre_id, monsters);
    for (const Ref<Object>& monster : monsters) {
        // Leaving out grouped monsters keeps each one in a single cluster and lets the picking
        // come to an end.
        if (getCluster(monster->id()) != no_cluster) continue;
        table.push_back({centre, monster, distance(centre->position2D(), monster->position2D())});
    }
    return table;
}

Ref<Object> SentientCloud::getTransform(int id, const std::vector<Ref<Object>>& monsters) {
    const auto found = std::ranges::find_if(monsters, [id](const Object* monster) { return monster->id() == id; });
    return found == monsters.end() ? nullptr : *found;
}

int SentientCloud::getCluster(int id) const {
    const auto found = std::ranges::find_if(clusters, [id](const Cluster& cluster) { return cluster.contains(id); });
    return found == clusters.end() ? no_cluster : static_cast<int>(found - clusters.begin());
}

float SentientCloud::getDistance(int from, int to) const {
    const auto found = std::ranges::find_if(distances, [=](const auto& entry) { return entry.Equals(from, to); });
    return found == distances.end() ? unmeasured : found->distance;
}

bool SentientCloud::object_distance::Equals(int one, int other) const {
    return from && to && ((from->id() == one && to->id() == other) || (from->id() == other && to->id() == one));
}

int SentientCloud::object_distance::CompareTo(const object_distance& other) const {
    if (distance < other.distance) return -1;
    return distance > other.distance ? 1 : 0;
}

void SentientCloud::Fire() {
    if (!start_from) return;
    for (Cluster& cluster : clusters) {
        const Ref<Lava> zone = makeZone(attack_lava, skill_effect_type, *start_from, range, lava_life);
        // The handle has to be in place before startLava, which aims the walk through it. A
        // cluster that got no zone is removed by the next UpdateLavas.
        if (zone) cluster.my_lava = ZoneHandle(*zone);
        cluster.startLava();
    }
}

void SentientCloud::update() {
    if (!am_running || Time::scale() == 0) return;
    // SummonCloud fills the timer, so the first steering comes one interval after the cast. An
    // interval of 0.1 with a step of 0.02, for example, would mean about five frames between two
    // passes.
    if (UPDATE_LAVA_TIMER <= 0) {
        UPDATE_LAVA_TIMER = update_lava_time;
        UpdateLavas();
    }
    // A physics step for each frame, whatever the game's speed.
    UPDATE_LAVA_TIMER -= Time::fixed_step;
}

void SentientCloud::UpdateLavas() {
    for (Cluster& cluster : clusters) cluster.updateLava();
    // A cluster goes once its zone has stopped running, whether that ended with the last monster
    // or by itself.
    std::erase_if(clusters, [](const Cluster& cluster) { return !cluster.my_lava.running(); });
    if (clusters.empty()) TurnMeOff();
}

void SentientCloud::TurnMeOff() {
    am_running = false;
    clusters.clear();
    // If the skill has been armed again meanwhile, the coming cast still needs the starting place.
    if (!am_active) start_from.reset();
}

void SentientCloud::Reset() {
    // The base reset comes first because it disarms: TurnMeOff then finds am_active false and
    // forgets the starting place as well.
    MapSkill::Reset();
    TurnMeOff();
}

}  // namespace ombrevale
