#include "devtools/bench/line_ups.h"

#include <algorithm>
#include <array>

namespace ombrevale {
namespace {

using Steps = std::vector<EffectType>;

constexpr const char* sensible = "sensible_tower";
constexpr const char* vexing = "vexing_tower";

/// Four towers on every second island, with one skill at levels 0 to 3. Those that have it take `before` first.
std::vector<BenchTower> ladder(const char* kind, const std::array<const char*, 3>& names, EffectType skill,
                               const Steps& of_default = {}, Steps before = {}) {
    std::vector<BenchTower> towers{{0, kind, "default", of_default}};
    for (const char* name : names) {
        before.push_back(skill);
        towers.push_back({towers.back().island + 2, kind, name, before});
    }
    return towers;
}

/// Equal towers, which show what each island is worth.
std::vector<BenchTower> field(const char* kind, std::size_t count, const Steps& upgrades = {}) {
    constexpr std::array islands{2, 3, 1, 4, 5, 6, 12, 8};
    constexpr std::array names{"default0", "one", "two", "three", "four", "five", "six", "seven"};
    std::vector<BenchTower> towers;
    for (std::size_t i = 0; i < count; ++i) towers.push_back({islands.at(i), kind, names.at(i), upgrades});
    return towers;
}

}  // namespace

const std::vector<LineUp>& LineUp::all() {
    using enum EffectType;
    // Each skill stands on the family whose tree has it: any other tower would silently ignore the upgrade.
    static const std::vector<LineUp> line_ups{
        {"RapidFire", ladder(vexing, {"rapidfire", "rapidfire2", "rapidfire3"}, RapidFire)},
        {"Laser", ladder(sensible, {"laser", "laser2", "laser3"}, Laser)},
        {"Airy", {{0, "airy_tower", "airy", {}}, {2, sensible, "sensible", {}}}},
        {"DOT", ladder(vexing, {"rapidfire", "rapidfire2", "rapidfire3"}, DOT, {RapidFire}, {RapidFire})},
        {"Diffuse", ladder(sensible, {"diffuse", "diffuse2", "diffuse3"}, Diffuse)},
        {"Focus", ladder(vexing, {"Focus", "Focus2", "Focus3"}, Focus)},
        {"Critical", ladder(vexing, {"Critical", "Critical2", "Critical3"}, Critical, {Focus}, {Focus})},
        {"Sparkles", ladder(sensible, {"sparkles", "sparkles2", "sparkles2"}, Sparkles, {}, {Laser})},
        {"Level2_Sensible", field(sensible, 8)},
        {"Level2_Vexing", field(vexing, 7)},
        {"Level2_Sensible_RapidFire", field(vexing, 8, {RapidFire})},
        {"Level2_Sensible_Laser", field(sensible, 8, {Laser})},
    };
    return line_ups;
}

const LineUp* LineUp::find(const std::string& name) {
    const auto found = std::ranges::find(all(), name, &LineUp::name);
    return found == all().end() ? nullptr : &*found;
}

}  // namespace ombrevale
