/*
 * Plans, from the level's waves, how much experience is handed out and how freely wishes drop.
 * Experience follows running time: each wave owes its share of the way to the destination level,
 * and calcTimeBasedXp turns that into a rate over time and an amount for damage. For wishes,
 * CalculateWishes weighs each quota against what the monsters would drop and stores a factor in
 * the dial. getWishSpawnAdjustment reads that factor, so CalculateWishes has to run before it.
 */
#include <fmt/core.h>

#include "content/catalogues/level_mod.h"
#include "content/catalogues/tower_store.h"
#include "flow/central.h"
#include "flow/moon.h"
#include "flow/peripheral.h"
#include "flow/score_keeper.h"
#include "flow/util/boxes.h"
#include "monsters/enemy_stats.h"
#include "screens/eagle_eyes.h"
#include "screens/texts/script_localization.h"

namespace ombrevale {
namespace {

using Dials = std::vector<std::optional<WishDial>>;

constexpr int no_quota = -1;
/// The wish uplift that stops all drops.
constexpr float wishes_off = -99;

/// The experience that a normal tower has at a fractional level.
float xpAtLevel(float level) {
    // Entry n holds the total experience at level n + 1. With entries 100 and 300, level 1.5 gives
    // 100 + 0.5 * (300 - 100) = 200.
    const auto& table = TowerStore::default_xp_req;
    const int whole = floorToInt(level);
    if (whole < 0) return 0;
    if (whole >= std::ssize(table)) return table.back();
    const float reached = whole == 0 ? 0 : table[whole - 1];
    return reached + (level - static_cast<float>(whole)) * (table[whole] - reached);
}

// The pointer leads into `dials` itself, so it holds only until the vector changes.
const WishDial* findDial(const Dials& dials, WishType type) {
    const auto found = std::ranges::find_if(dials, [type](const auto& dial) { return dial && dial->type == type; });
    return found == dials.end() ? nullptr : &**found;
}

/// Gives each kind without a dial the next empty slot, while there is one.
void completeDials(Dials& dials) {
    for (const WishType type : enumValues<WishType>()) {
        const auto slot = std::ranges::find_if(dials, [](const auto& dial) { return !dial; });
        if (slot != dials.end() && !findDial(dials, type)) *slot = WishDial{type, no_quota, 1};
    }
}

/// How many wishes of each kind the monsters would drop by their own chances.
std::map<WishType, Float> expectedWishes(const std::vector<std::shared_ptr<wave>>& waves) {
    std::map<std::string, Int> monsters;
    for (const auto& planned : waves) {
        for (const InitWavelet& wavelet : planned->wavelets) {
            // As the wave's count does, a negative group is passed over; a damaged file may hold any count.
            for (const InitEnemyCount& group : wavelet.enemies) {
                Int& count = monsters[group.name];
                count.value = addSaturated(count.value, std::max(group.c, 0));
            }
        }
    }
    std::map<WishType, Float> expected;
    for (const auto& [name, count] : monsters) {
        const auto kind = Central::Instance->getEnemy(name);
        if (!kind) continue;
        for (const Wish& loot : kind->inventory) {
            // `percent` is used as a fraction: 40 monsters with 0.05 add 2.
            expected[loot.type].value += static_cast<float>(count.value) * loot.percent;
        }
    }
    return expected;
}

/// Drops thin out as the quota fills.
float scarcity(float gained, float quota) {
    // With a quota of 8, the factor is 1 up to 3 gained, 0.8 for 4 and 5, 0.6 for 6 and 7, and 0.5
    // from 8 on.
    if (gained < 0.5f * quota) return 1;
    if (gained < 0.75f * quota) return 0.8f;
    return gained < quota ? 0.6f : 0.5f;
}

}  // namespace

float Moon::calcDestinationLevel(int wave_number) const {
    float total_time = 0;
    for (const auto& planned : Waves) total_time += planned->total_run_time;
    if (total_time <= 0) return 0;

    const float destination = Peripheral::Instance->getLevelMod()->destination_time_based_level;
    float level = 0;
    // The given wave is included, and -1 sums nothing, which gives calcTimeBasedXp its zero for
    // the first wave. With a destination of 4 and waves of 30 and 10 seconds, wave 0 ends at level
    // 3 and wave 1 at level 4.
    for (int i = 0; i <= wave_number && i < GetWaveCount(); ++i) {
        level += destination * Waves[i]->total_run_time / total_time;
    }
    return xpAtLevel(level);
}

void Moon::calcTimeBasedXp() {
    const std::shared_ptr<wave> planned = getWave(current_wave);
    if (!planned) return;
    const float owed = calcDestinationLevel(current_wave) - calcDestinationLevel(current_wave - 1);
    time_based_xp = planned->total_run_time > 0 ? owed / planned->total_run_time : 0;
    dmg_xp = planned->perMonster(owed);
}

void Moon::CalculateWishes() {
    std::map<WishType, Float> expected = expectedWishes(Waves);
    completeDials(wish_dials);
    for (std::optional<WishDial>& dial : wish_dials) {
        // A skipped dial keeps the adjustment it has, and the last test prevents a division by
        // zero. A quota of 6 against 12 expected gives 0.5.
        if (!dial || dial->count == no_quota || expected[dial->type].value <= 0) continue;
        dial->adjustment = static_cast<float>(dial->count) / expected[dial->type].value;
    }
    if (EagleEyes::Instance) EagleEyes::Instance->WaveCountUpdate();
}

float Moon::getWishSpawnAdjustment(WishType type) const {
    const WishDial* dial = findDial(wish_dials, type);
    if (!dial) return 1;
    const float uplift = Peripheral::Instance->getLevelMod()->sensible_wish_uplift;
    if (uplift == wishes_off) return 0;

    const float factor = type == WishType::Sensible ? dial->adjustment * (1 + uplift) : dial->adjustment;
    const WishDial* gained = ScoreKeeper::Instance->getPossibleWish(type);
    // For Sensible, an adjustment of 0.5 and an uplift of 0.2 make 0.6; with 6 of 10 gained,
    // scarcity lowers that to 0.48.
    return factor * scarcity(static_cast<float>(gained ? gained->count : 0), static_cast<float>(dial->count));
}

std::string Moon::getWaveText() const {
    // `current_wave` counts from 0, so the last wave is the count less one.
    if (current_wave >= GetWaveCount()) return ScriptLocalization::Almost_there();
    if (current_wave == GetWaveCount() - 1) return ScriptLocalization::Last_Wave();
    return fmt::format("{} {} {}", current_wave + 1, ScriptLocalization::Current_Wave__out_of__Total_Waves(),
                       GetWaveCount());
}

}  // namespace ombrevale
