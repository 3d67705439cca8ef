/*
 * Holds the fixed numbers behind the skills: start values and growth by rune and effect, prices,
 * recharge times, lengths of detail vectors and the rules for unlocking a rune. The factor and
 * length tables are turned at compile time into arrays indexed by enum number, so a lookup is a
 * bounds check and an array read. A pair without a factor row answers 1, while a type without a
 * length is logged and answers 99. Unlocking also looks at the current level of the game.
 */
#include "stats/skills/static_stat.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "flow/central.h"
#include "flow/util/get.h"
#include "flow/util/manager.h"
#include "platform/core/log.h"
#include "screens/level_list.h"

namespace ombrevale::StaticStat {

namespace {

using R = RuneType;
using E = EffectType;

/// At level L a skill is worth start x (1 + growth x L / 1.25), where growth is that level's column.
struct FactorRow {
    RuneType rune;
    EffectType effect;
    float start;
    std::array<float, 4> growth;  ///< At levels 1, 2, 3, and 4 or more.
    float permanent_growth;       ///< Below level 0.
    // Copies start unless a row sets it, which works because start is declared earlier and so is
    // set first.
    float hero_start = start;
};

// Uses one growth for every level, and below 0 as well. Sensible Force, with 1.1 and 0.6, is worth
// 1.1 * (1 + 0.6 * 2 / 1.25) = 2.156 at level 2.
constexpr FactorRow even(RuneType rune, EffectType effect, float start, float growth) {
    return {rune, effect, start, {growth, growth, growth, growth}, growth};
}

// hero_start has to be replaced after even(), which leaves it equal to start.
constexpr FactorRow range(RuneType rune, float start, float hero_start, float growth) {
    FactorRow row = even(rune, E::Range, start, growth);
    row.hero_start = hero_start;
    return row;
}

// clang-format off
constexpr FactorRow factor_rows[] = {
    even( R::Sensible,     E::Force,       1.1f,   0.6f),
    even( R::Sensible,     E::ReloadTime,  0.8f,   -0.15f),
    range(R::Sensible,     2.5f, 2.75f,            0.15f),
    {     R::Sensible,     E::Laser,       1,      {0.65f, 0.9f,  1.2f,  1.2f},  1},
    {     R::Sensible,     E::Sparkles,    1,      {0.2f,  0.55f, 0.9f,  0.9f},  1},
    even( R::Sensible,     E::AirAttack,   2,      2),
    even( R::Sensible,     E::Transform,   0.6f,   0.5f),
    {     R::Sensible,     E::Diffuse,     1,      {0.1f,  0.23f, 0.35f, 0.35f}, 1},

    even( R::Airy,         E::Force,       0.065f, 0.06f),
    even( R::Airy,         E::Speed,       45,     50),
    even( R::Airy,         E::ReloadTime,  3,      -0.8f),
    range(R::Airy,         2.25f, 2.5f,            0.2f),
    {     R::Airy,         E::Weaken,      1,      {30,    25,    25,    25},    25},
    {     R::Airy,         E::WishCatcher, 1,      {20,    50,    35,    50},    50},
    {     R::Airy,         E::Calamity,    1,      {2,     1.2f,  1.4f,  1.4f},  1},
    {     R::Airy,         E::Swarm,       1,      {1,     1.25f, 1.6f,  1.6f},  1},
    even( R::Airy,         E::Frost,       0.8f,   0.7f),
    even( R::Airy,         E::EMP,         0.8f,   0.7f),
    even( R::Airy,         E::Foil,        0.8f,   0.7f),

    {     R::Vexing,       E::Fear,        0.5f,   {0.8f,  1.1f,  1.1f,  1.1f},  0.5f},
    even( R::Vexing,       E::ReloadTime,  1.75f,  -0.3f),
    range(R::Vexing,       3, 3.25f,               0.15f),
    {     R::Vexing,       E::RapidFire,   1,      {0.15f, 0.22f, 0.32f, 0.32f}, 1},
    {     R::Vexing,       E::DOT,         1,      {1,     2.5f,  4.5f,  4.5f},  1},
    even( R::Vexing,       E::VexingForce, 2.75f,  2.75f),
    {     R::Vexing,       E::Critical,    1,      {0.65f, 0.5f,  0.65f, 0.65f}, 1},
    {     R::Vexing,       E::Focus,       1,      {4,     3.5f,  3.9f,  3.9f},  1},

    even( R::Castle,       E::Renew,       1,      2),
    {     R::Castle,       E::Architect,   1,      {5,     10,    15,    15},    1},

    even( R::SensibleCity, E::Range,       100,    0),
    even( R::SensibleCity, E::TowerRange,  0,      4),
    even( R::SensibleCity, E::Owl,         0,      4),

    even( R::Slow,         E::Force,       0.4f,   0.25f),
    even( R::Slow,         E::ReloadTime,  0.3f,   -0.02f),
    even( R::Slow,         E::Range,       2.8f,   0.5f),

    even( R::Fast,         E::Force,       1.3f,   1.3f),
    even( R::Fast,         E::ReloadTime,  0.9f,   -0.1f),
    even( R::Fast,         E::Range,       2.2f,   0.4f),

    even( R::Time,         E::Speed,       70,     80),
    even( R::Time,         E::ReloadTime,  0.5f,   -0.1f),
    even( R::Time,         E::Range,       1.8f,   0.4f),
};
// clang-format on

constexpr int rune_kinds = static_cast<int>(R::FakeCastle) + 1;
// Foil's number sets the size of both indexes. An effect numbered above it would have no place in
// them, and findFactorRow() would answer null for it.
constexpr int effect_kinds = static_cast<int>(E::Foil) + 1;

/// The row of each family and skill, by their numbers, or -1 for none. A hit asks for a few values of each of its
/// skills, so the rows are not searched each time.
constexpr auto factor_row_index = [] {
    std::array<std::array<signed char, effect_kinds>, rune_kinds> index{};
    for (auto& effects : index) effects.fill(-1);
    // Runs from the last row to the first, so if two rows name the same pair, the earlier one is
    // written last and wins.
    for (std::size_t i = std::size(factor_rows); i-- > 0;) {
        const FactorRow& row = factor_rows[i];
        index[static_cast<std::size_t>(row.rune)][static_cast<std::size_t>(row.effect)] = static_cast<signed char>(i);
    }
    return index;
}();
static_assert(std::size(factor_rows) < 128, "the index holds row numbers in a signed char");

const FactorRow* findFactorRow(RuneType rune, EffectType effect) {
    const int rune_number = static_cast<int>(rune);
    const int effect_number = static_cast<int>(effect);
    // An enum can hold numbers outside the table, so both ends are checked before the casts to an
    // unsigned index.
    if (rune_number < 0 || rune_number >= rune_kinds || effect_number < 0 || effect_number >= effect_kinds)
        return nullptr;
    const signed char row =
        factor_row_index[static_cast<std::size_t>(rune_number)][static_cast<std::size_t>(effect_number)];
    return row < 0 ? nullptr : &factor_rows[row];
}

/// How many entries a skill's detail vector has, without and with its finisher.
struct Length {
    EffectType type;
    int plain;
    int with_finisher;
};

// clang-format off
constexpr Length lengths[] = {
    {E::DirectDamage, 2, 2},  {E::Force, 2, 2},    {E::Renew, 2, 2},     {E::VexingForce, 2, 2},
    {E::Speed, 3, 4},         {E::Stun, 3, 4},     {E::Critical, 3, 4},  {E::Transform, 3, 4},
    {E::Focus, 3, 4},         {E::Teleport, 4, 4}, {E::EMP, 4, 4},       {E::Bees, 4, 4},
    {E::Foil, 4, 4},          {E::Fear, 1, 4},     {E::RapidFire, 6, 7}, {E::Diffuse, 6, 7},
    {E::Explode_Force, 2, 3}, {E::Laser, 2, 3},    {E::Weaken, 2, 3},    {E::WishCatcher, 2, 3},
    {E::DOT, 2, 5},           {E::Sparkles, 3, 5}, {E::Architect, 1, 1}, {E::Owl, 1, 1},
    {E::Calamity, 4, 5},      {E::Swarm, 4, 5},    {E::AirAttack, 5, 5}, {E::Plague, 5, 5},
    {E::Meteor, 5, 5},        {E::Frost, 7, 7},
};
// clang-format on

/// The length of each skill, by its number, or null for none: a hit asks twice for each of its skills.
constexpr auto length_rows = [] {
    // Types without a row keep null, which StatLength() takes as unsupported.
    std::array<const Length*, effect_kinds> rows{};
    for (const Length& length : lengths) rows[static_cast<std::size_t>(length.type)] = &length;
    return rows;
}();

/// The prices of the first, second, third and every later step.
using Prices = std::array<float, 4>;

// The order of the tests decides: an effect with its own prices is matched before the rune, and
// Teleport comes before isSpecial() so that its fourth and later steps cost 80 whatever
// isSpecial() says of it.
Prices pricesOf(RuneType rune, EffectType effect) {
    if (Get::isCastleSkill(effect)) return {80, 100, 120, 120};
    if (effect == E::Teleport) return {40, 60, 80, 80};
    if (Get::isSpecial(effect)) return {40, 60, 80, 100};
    if (rune == R::Airy) return {18, 28, 40, 40};
    if (rune == R::Vexing || rune == R::SensibleCity) return {25, 35, 45, 45};
    return {20, 30, 40, 40};
}

}  // namespace

// The meaning of the result depends on level: the start value at 0, that level's growth above 0
// and the permanent growth below it. is_hero counts at level 0 alone. For Airy WishCatcher, level
// 0 gives 1, level 3 gives 35 and level 9 gives 50.
float getBaseFactor(RuneType rune_type, EffectType effect_type, int level, bool is_hero) {
    const FactorRow* const found = findFactorRow(rune_type, effect_type);
    if (!found) return 1;
    const FactorRow& row = *found;
    if (level < 0) return row.permanent_growth;
    if (level == 0) return is_hero ? row.hero_start : row.start;
    // level is at least 1 here, so neither the cast nor the subtraction can wrap. Level 9 is cut
    // to 4 and reads index 3.
    return row.growth[std::min(static_cast<std::size_t>(level), row.growth.size()) - 1];
}

float getBaseFactor(RuneType rune_type, EffectType effect_type, bool is_hero) {
    return getBaseFactor(rune_type, effect_type, 0, is_hero);
}

float getBaseFactorForLevel(RuneType rune_type, EffectType effect_type, int level, bool is_hero) {
    return getBaseFactor(rune_type, effect_type, level, is_hero);
}

// level is the one the skill has before the step, so 0 gives the first price. A negative level or
// one past the table gets the last price.
Cost getCost(RuneType rune_type, EffectType effect_type, int level) {
    const Prices prices = pricesOf(rune_type, effect_type);
    const bool listed = level >= 0 && level < std::ssize(prices);
    return {Get::isSpecial(effect_type) ? CostType::ScorePoint : CostType::Dreams,
            listed ? prices[static_cast<std::size_t>(level)] : prices.back()};
}

// Sums the steps from 0 up to level: prices of 25, 35 and 45 make 105 at level 3. Level 0 and
// below give no value instead of a cost of 0. The currency is taken from the first step, as it
// does not change with the level.
std::optional<Cost> getCumulativeCost(RuneType rune_type, EffectType effect_type, int level) {
    if (level <= 0) return std::nullopt;
    Cost total = getCost(rune_type, effect_type, 0);
    for (int step = 1; step < level; ++step) total.amount += getCost(rune_type, effect_type, step).amount;
    return total;
}

float getInitRechargeTime(EffectType effect_type) {
    switch (effect_type) {
        case E::Teleport: return 20;
        case E::Bees: return 30;
        case E::Architect:
        case E::Frost:
        case E::Plague: return 60;
        case E::AirAttack:
        case E::Meteor: return 80;
        default: return 0;
    }
}

int StatLength(EffectType type, EffectSubType sub_type, bool finisher) {
    constexpr int freeze_length = 6;
    constexpr int unsupported_length = 99;

    // Freeze has six entries with or without the finisher, so it is settled before the table is
    // asked.
    if (sub_type == EffectSubType::Freeze && (type == E::Speed || type == E::Stun)) return freeze_length;
    const auto number = static_cast<std::size_t>(type);
    // A negative number becomes huge in the cast, so the one comparison covers both ends.
    if (const Length* length = number < length_rows.size() ? length_rows[number] : nullptr) {
        return finisher ? length->with_finisher : length->plain;
    }
    Log::error(fmt::format("UNspported Stat length ({}) !!!!!!!!!!!!!\n", enumName(type)));
    return unsupported_length;
}

int StatLength(EffectType type, bool finisher) {
    return StatLength(type, EffectSubType::Null, finisher);
}

bool isUnlocked(RuneType rune_type, bool hero, bool unlocked) {
    // Without a Central the level counts as 0, and the answer rests on the rune type and the two
    // flags.
    const Ref<Central> central = manager<Central>();
    const int level = central ? central->current_lvl : 0;
    const bool test_mode = central && central->level_list && central->level_list->test_mode;
    switch (rune_type) {
        // A plain tower of these three families is open from the start; a hero needs the flag or a
        // level above 0, 1 or 2 in turn.
        case R::Sensible: return !hero || unlocked || level > 0;
        case R::Airy: return !hero || unlocked || level > 1;
        case R::Vexing: return !hero || unlocked || level > 2;
        case R::Castle:
        case R::FakeCastle: return true;
        case R::Modulator: return unlocked || level > 0;
        // Progress opens these two in test mode alone; otherwise they need the flag.
        case R::SensibleCity:
        case R::Fast: return unlocked || (test_mode && level > 0);
        case R::Slow: return unlocked || level > 1;
        case R::Time: return unlocked || level > 2;
        default: return false;
    }
}

}  // namespace ombrevale::StaticStat
