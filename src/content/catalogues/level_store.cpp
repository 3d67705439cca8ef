/*
 * Keeps the modifiers of each level in a constant table and builds shared `LevelMod` objects from
 * it at the first look-up. `getLevelMod` picks one by difficulty, and `getMaxLevel` reads the
 * level caps through it. Callers share the built objects, so a change to one is seen by all of
 * them until `initSettings` builds new ones.
 */
#include "content/catalogues/level_store.h"

#include <algorithm>

#include "platform/core/engine_local.h"
#include "platform/core/log.h"

namespace ombrevale::LevelStore {

namespace {

using enum Difficulty;
using Settings = std::vector<std::shared_ptr<LevelMod>>;

// One line of the table. `pace` serves as both the lull and the interval multiplier. Rows of one
// level stand together from easiest to hardest, the order in which `getLevelSettings` hands them
// out.
struct Row {
    std::size_t level;
    Difficulty difficulty;
    float xp_uplift;
    float dream_uplift;
    float wish_uplift;
    float pace;
    float target_level;
};

// clang-format off
constexpr Row rows[] = {
    //          xp     dreams   wishes  pace    level reached by time
    {0, Normal, 0,     0.3f,    -0.4f,  1.2f,   5},
    {1, Normal, 0.3f,  0,       -0.2f,  1.15f,  5},
    {1, Hard,   0,     -0.3f,   0,      1.05f,  4},
    {1, Insane, -0.3f, -0.4f,   -0.1f,  0.9f,   3},
    {2, Normal, 0.3f,  -0.25f,  -0.4f,  0.95f,  5},
    {2, Hard,   0,     -0.5f,   -0.2f,  0.75f,  4},
    {2, Insane, -0.3f, -0.6f,   -0.2f,  0.65f,  3},
    {3, Normal, 0.3f,  -0.05f,  -0.4f,  1.05f,  5},
    {3, Hard,   0,     -0.25f,  -0.3f,  0.95f,  4},
    {3, Insane, -0.3f, -0.4f,   -0.15f, 0.85f,  3},
    {4, Normal, 0.3f,  -0.1f,   -0.4f,  1.1f,   5.5f},
    {4, Hard,   0,     -0.17f,  -0.3f,  1.025f, 4.5f},
    {4, Insane, -0.3f, -0.25f,  -0.2f,  0.95f,  3.5f},
    {5, Normal, 0.3f,  -0.1f,   -0.4f,  1.4f,   5.5f},
    {5, Hard,   0,     -0.2f,   -0.3f,  1.3f,   4.5f},
    {5, Insane, -0.3f, -0.33f,  -0.15f, 1.15f,  3.5f},
    {6, Normal, 0.3f,  -0.1f,   -0.4f,  1.2f,   5.5f},
    {6, Hard,   0,     0.1f,    -0.3f,  1,      4.5f},
    {6, Insane, -0.3f, 0,       -0.4f,  0.8f,   3.5f},
    {7, Normal, 0.3f,  0.1f,    -0.4f,  1,      6},
    {7, Hard,   0,     -0.15f,  -0.3f,  0.8f,   5},
    {7, Insane, -0.3f, -0.225f, -0.2f,  0.7f,   4},
    {8, Normal, 0.3f,  0.25f,   -0.6f,  1.2f,   6},
    {8, Hard,   0,     0.15f,   -0.6f,  1.1f,   5},
    {8, Insane, -0.3f, 0.05f,   -0.6f,  1,      4},
    {9, Normal, 0.3f,  0.4f,    -0.1f,  1.15f,  7},
    {9, Hard,   0,     0.25f,   -0.4f,  1,      6},
    {9, Insane, -0.3f, 0.2f,    -0.3f,  0.9f,   5},
};
// clang-format on

constexpr int first_uncapped_level = 9;

// Indexed by level; empty means not built yet, which makes the look-ups call `initSettings`.
EngineLocal<std::vector<Settings>> level_settings;

/// Each family may rise one step further on every level; a kind that is not listed cannot be upgraded.
std::vector<TowerMaxLevel> capsOf(int level) {
    // Level 3, for example, caps Sensible at 3, Airy at 2 and Vexing at 1, for heroes and ordinary
    // towers alike, and SensibleCity at 2. Level 0 lists no hero but the Castle, and caps ordinary
    // Sensible towers at 1.
    std::vector<TowerMaxLevel> caps;
    const auto addFamily = [&](RuneType rune, int hero_cap, int least_tower_cap) {
        if (hero_cap > 0) caps.push_back({ToyType::Hero, rune, hero_cap});
        // The floor turns a negative family cap into 0 and lets ordinary Sensible towers reach 1
        // even on level 0.
        caps.push_back({ToyType::Normal, rune, std::max(hero_cap, least_tower_cap)});
    };
    addFamily(RuneType::Sensible, level, 1);
    addFamily(RuneType::Airy, level - 1, 0);
    addFamily(RuneType::Vexing, level - 2, 0);
    caps.push_back({ToyType::Hero, RuneType::Castle, 1});
    if (level > 0) caps.push_back({ToyType::Normal, RuneType::SensibleCity, level - 1});
    return caps;
}

}  // namespace

void initSettings() {
    // Pointers handed out earlier stay valid but no longer belong to the table.
    level_settings->clear();
    for (const Row& row : rows) {
        auto mod = std::make_shared<LevelMod>(row.difficulty, row.xp_uplift, row.dream_uplift, row.wish_uplift, false,
                                              row.pace, row.pace, row.target_level);
        const auto level = static_cast<int>(row.level);
        // Only Normal rows below level 9 carry caps; Hard and Insane get theirs through the
        // fallback in `getMaxLevel`.
        if (row.difficulty == Normal && level < first_uncapped_level) mod->tower_max_level_settings = capsOf(level);
        // Rows must come in ascending order of level: a lower level after a higher one would
        // shrink the list and drop the levels above it.
        level_settings->resize(row.level + 1);
        (*level_settings)[row.level].push_back(std::move(mod));
    }
}

Settings getLevelSettings(int level) {
    if (level_settings->empty()) initSettings();
    // A fresh object on each call, so changes to it do not last as they do for a listed level.
    if (level < 0 || level >= std::ssize(*level_settings)) return {std::make_shared<LevelMod>()};
    return (*level_settings)[static_cast<std::size_t>(level)];
}

std::shared_ptr<LevelMod> getLevelMod(int level, Difficulty difficulty) {
    // Searched in place: towers ask with every bit of experience that they earn.
    if (level_settings->empty()) initSettings();
    const bool listed = level >= 0 && level < std::ssize(*level_settings);
    // Kept in a named local because `settings` refers to it when the level is not listed; a listed
    // level is searched without copying its vector.
    const Settings unlisted = listed ? Settings{} : getLevelSettings(level);
    const Settings& settings = listed ? (*level_settings)[static_cast<std::size_t>(level)] : unlisted;
    // Level 0, for instance, has just a Normal row, so asking for Hard there returns that one.
    for (const Difficulty wanted : {difficulty, Normal}) {
        const auto mod = std::ranges::find(settings, wanted, &LevelMod::difficulty);
        if (mod != settings.end()) return *mod;
    }
    Log::error("Could not find a level mod!\n");
    return nullptr;
}

int getMaxLevel(int level, Difficulty difficulty, RuneType rune_type, ToyType toy_type) {
    // Level -1 is given the caps of level 1.
    if (level == -1) level = 1;
    bool has_caps = false;
    // The wanted difficulty's own caps come first, then the Normal ones. On level 5 a Hard look-up
    // finds no caps in its own row and reads the Normal list, which gives a Sensible hero 5.
    for (const Difficulty wanted : {difficulty, Normal}) {
        const auto mod = getLevelMod(level, wanted);
        has_caps = mod && mod->tower_max_level_settings;
        if (!has_caps) continue;
        for (const TowerMaxLevel& cap : *mod->tower_max_level_settings) {
            if (cap.runeType == rune_type && cap.toyType == toy_type) return cap.maxLevel;
        }
    }
    // The flag holds the result of the last pass, the Normal one: a kind missing from its caps
    // gets 0, and a level without Normal caps, such as 9, gives 10.
    return has_caps ? 0 : LevelMod::highest_cap;
}

}  // namespace ombrevale::LevelStore
