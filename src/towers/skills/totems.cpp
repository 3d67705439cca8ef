/*
 * Lays groups of mines along the monster paths and keeps track of them. Activation turns the
 * skill's values into mine counts and a damage bundle, lights up the paths and arms; a tap on the
 * road then lays the mines, reports them and spends the charge. Cast and loaded mines go through
 * the same maker, which lists them in `totems` under an order number. The list is tidied before
 * its count is relied on.
 */
#include "towers/skills/totems.h"

#include <algorithm>
#include <span>

#include "flow/noisemaker.h"
#include "flow/util/get.h"
#include "monsters/pathfinding/waypoint_multi_pathfinder.h"
#include "platform/core/random.h"
#include "saves/records/mine_saver.h"
#include "screens/selection/monitor.h"
#include "services/tracker.h"
#include "stats/skills/fixed_skills.h"
#include "towers/weapons/arrow.h"
#include "towers/weapons/arrow_name.h"

namespace ombrevale {

namespace {

// Positions in the skill's list of values. `at` throws when the list is shorter, so this order
// must match it.
enum Entry { MinesPerCast, Damage, MostMines };

/// How far from the middle of the road a mine may lie.
constexpr float road_reach = 0.4f;
/// The last try is taken even when it misses the road.
constexpr int tries_per_mine = 5;
constexpr float scatter_per_mine = 0.05f;
constexpr float least_scatter = 0.1f;
constexpr float drift_per_mine = 0.05f;
constexpr float endless = -1;
constexpr float seconds_between_clean_ups = 5;

void highlightPaths(bool on) {
    if (Monitor::Instance) Monitor::Instance->setHighlightedPath(on, false);
}

}  // namespace

void Totems::DefineBasics(const StatBit& skill) {
    const std::vector<float> values = skill.getStats();
    bullets = roundToInt(values.at(MinesPerCast));
    max_bullets = roundToInt(values.at(MostMines));
    level = skill.level;
    getStatSum(values.at(Damage));
}

void Totems::getStatSum(float damage) {
    my_firearm = heroFirearm(RuneType::Vexing);
    const auto sting = fixedSkill(EffectType::VexingForce, damage);
    sting->level = level;
    stats = bundleOf(RuneType::Vexing, {sting}, 0);
}

void Totems::Activate(const StatBit& skill) {
    DefineBasics(skill);
    highlightPaths(true);
    arm(skill);
}

void Totems::Deactivate() {
    MapSkill::Deactivate();
    highlightPaths(false);
}

float Totems::GetClosestPointToNeighborDistance(Vec2 a, Vec2 b, Vec2 point) {
    const Vec2 along = (b - a).normalized();
    // The projection is clamped to the segment. From (0, 0) to (4, 0) with the point (7, 4), 7
    // becomes 4, the nearest point is (4, 0) and the distance is 5.
    return distance(a + along * std::clamp(dot(point - a, along), 0.0f, distance(a, b)), point);
}

bool Totems::CheckLocation(Vec2 location) {
    if (!WaypointMultiPathfinder::Instance) {
        Log::error("There are no paths to lay mines on\n");
        return false;
    }
    const WaypointMultiPathfinder& pathfinder = *WaypointMultiPathfinder::Instance;
    for (int p = 0; p < std::ssize(pathfinder.paths); ++p) {
        const Ref<WaypointNode> node = pathfinder.FindClosestNode(p, {location, 0});
        if (!node) continue;
        if (distance(node->position2D(), location) <= road_reach) return true;
        // A node at the end of a road may have fewer than two neighbours, and `first` must not be
        // asked for more than there are.
        const std::size_t along_the_road = std::min<std::size_t>(node->neighbors.size(), 2);
        for (const WaypointNode* neighbour : std::span(node->neighbors).first(along_the_road)) {
            const float apart =
                GetClosestPointToNeighborDistance(node->position2D(), neighbour->position2D(), location);
            if (apart <= road_reach) return true;
        }
    }
    return false;
}

void Totems::cast(Vec2 tap) {
    if (!CheckLocation(tap)) {
        Noisemaker::clickIfPresent(ClickType::Error);
        return;
    }
    Fire(tap);
    spend(EffectType::Bees);
}

void Totems::Fire(Vec2 target) {
    MakeSparkes(target);
    report(EffectType::Bees, target);
    // Ends the clean-up loop of the previous cast; otherwise each cast would leave one more
    // running.
    stopAllRoutines();
    startRoutine(CleanUp());
}

Routine Totems::CleanUp() {
    while (totems.max_count > 0) {
        co_await WaitForSeconds{seconds_between_clean_ups};
        dropSpentMines();
    }
}

void Totems::MakeSparkes(Vec2 target) {
    makeRoom();
    for (int mine = 0; mine < bullets; ++mine) {
        Vec2 direction;
        Vec2 spot;
        for (int tries = 0; tries < tries_per_mine; ++tries) {
            direction = Get::GetDirection(Get::RandomNormal() * 2 * pi, 2);
            // With six mines the factor lies between 0.1 and 6 * 0.05 = 0.3, so bigger casts
            // spread wider.
            spot = target + direction * Random::real(least_scatter, static_cast<float>(bullets) * scatter_per_mine);
            if (CheckLocation(spot)) break;
        }
        // The centre wanders a little after each mine, so the next one scatters around the moved
        // point, and this one is already given that point as its target.
        target += direction * drift_per_mine;
        makeArrow({spot, 0}, {target, 0}, endless, max_order + 1);
    }
}

void Totems::dropSpentMines() {
    totems.cleanInactiveAndGetCount();
    totems.reOrder();
}

void Totems::makeRoom() {
    dropSpentMines();
    // With 3 mines to lay, 9 lying and 10 allowed, 3 + 9 - 10 = 2, so slots 0 and 1 go. With room
    // to spare the result is negative and the loop does not run.
    const int excess = std::min(bullets + totems.max_count - max_bullets, totems.max_count);
    for (int slot = 0; slot < excess; ++slot) totems[slot]->MakeMeDieInstantly(true);
    dropSpentMines();
}

void Totems::makeArrow(Vec3 from, Vec3 target, float lifetime, int order) {
    const Ref<Arrow> mine = Get::MakeArrow(ArrowName(arrow_name), from, target, stats, -1, nullptr, false);
    if (!mine) return;
    mine->lifetime = lifetime;
    mine->myFirearm = my_firearm;
    mine->order = order;
    // Activated only after its fields are filled, so whatever runs on activation finds them set.
    mine->object().setActive(true);
    totems.addByID(mine);
    // Loaded mines bring their own numbers, so the highest is kept and later casts are numbered
    // after them.
    max_order = std::max(max_order, order);
}

std::vector<MineSaver> Totems::getSavers() {
    dropSpentMines();
    std::vector<MineSaver> savers;
    savers.reserve(totems.max_count);
    for (int slot = 0; slot < totems.max_count; ++slot) savers.push_back(totems[slot]->getSaver());
    return savers;
}

void Totems::loadTotems(const std::optional<std::vector<MineSaver>>& savers) {
    if (!savers) {
        Tracker::ThrowNonFatal("Trying to load totems from a null saver!");
        return;
    }
    max_order = 0;
    // The bundle comes from `DefineBasics`, which must therefore run before saved mines can be
    // laid.
    if (!stats) return;
    dropSpentMines();
    // The hero may have come back only after the skill was bound.
    my_firearm = heroFirearm(RuneType::Vexing);
    for (const MineSaver& saved : *savers) {
        const Vec3 place{saved.x_pos, saved.y_pos, saved.z_pos};
        if (saved.arrowType == ArrowType::Totem) makeArrow(place, place, saved.lifetime, saved.order);
    }
}

}  // namespace ombrevale
