/*
 * Turns a rune type into its skill tree and works out how time and place change a skill's values.
 * treeOf describes a tree as branches, from which assignStatBits builds the skills, each with a
 * weak link back to its rune; the rune must already be held by a shared_ptr, or those links are
 * empty. GetTimeBonus and GetDistanceBonus give shares that time_bonus_aff works into a value. The
 * class of damage follows from the type alone for night towers, and from the learnt weapon for
 * Sensible and Vexing runes. Nothing is stored here between calls.
 */
#include "stats/runes/static_rune.h"

#include <optional>

#include "flow/sun.h"
#include "flow/util/get.h"
#include "flow/util/manager.h"
#include "platform/core/log.h"
#include "stats/runes/rune.h"
#include "stats/skills/stat_bit.h"
#include "stats/skills/static_stat.h"

namespace ombrevale::StaticRune {

namespace {

using E = EffectType;

// Bonuses are shares on top of 1, so 0.33 means a factor of 1.33, and 0 means no change.
constexpr float favoured_time_bonus = 0.33f;
constexpr float temporary_island_bonus = 0.45f;

// Says who gets a skill and in what state: FromStart skills are there at once, ToLearn skills wait
// to be learnt, and ToHeroes skills are left out for all toys but heroes.
enum class Open { FromStart, ToLearn, ToHeroes };

struct Branch {
    EffectType skill;
    Open open;
    std::vector<StatReq> reqs{};
};

// Opens a skill once the other has reached level 1.
std::vector<StatReq> after(EffectType skill) {
    return {{skill, 1}};
}

// Used in pairs that name each other, such as Laser and Diffuse: learning either closes the other
// until the first is back at level 0.
std::vector<StatReq> insteadOf(EffectType skill) {
    return {{skill, StatReq::not_learned}};
}

// An empty tree and no tree differ: for Modulator and FakeCastle assignStatBits clears the list,
// while for a type without a case it returns early. The order of the branches becomes the order of
// the rune's skills.
std::optional<std::vector<Branch>> treeOf(RuneType rune_type) {
    using enum Open;
    using Tree = std::vector<Branch>;
    const Branch reload{E::ReloadTime, FromStart};
    const Branch range{E::Range, FromStart};
    // clang-format off
    switch (rune_type) {
        case RuneType::Sensible:
            return Tree{reload, range, {E::Force, FromStart},
                        {E::Laser,     ToLearn, insteadOf(E::Diffuse)},
                        {E::Sparkles,  ToLearn, after(E::Laser)},
                        {E::Diffuse,   ToLearn, insteadOf(E::Laser)},
                        {E::Transform, ToLearn, after(E::Diffuse)},
                        {E::AirAttack, ToHeroes}, {E::Meteor, ToHeroes}};
        case RuneType::Airy:
            return Tree{reload, range, {E::Speed, FromStart}, {E::Force, FromStart},
                        {E::Calamity,  ToLearn, insteadOf(E::Weaken)},
                        {E::Swarm,     ToLearn, after(E::Calamity)},
                        {E::Weaken,    ToLearn, insteadOf(E::Calamity)},
                        {E::Foil,      ToLearn, after(E::Weaken)},
                        {E::Frost, ToHeroes}, {E::EMP, ToHeroes}, {E::Teleport, ToHeroes}};
        case RuneType::Vexing:
            return Tree{reload, range, {E::VexingForce, FromStart},
                        {E::Focus,     ToLearn, insteadOf(E::RapidFire)},
                        {E::Fear,      ToLearn, after(E::Focus)},
                        {E::Critical,  ToLearn, after(E::Focus)},
                        {E::RapidFire, ToLearn, insteadOf(E::Focus)},
                        {E::DOT,       ToLearn, after(E::RapidFire)},
                        {E::Plague, ToHeroes}, {E::Bees, ToHeroes}};
        // Both skills of a castle have to be learnt, so a new one starts with none open.
        case RuneType::Castle:       return Tree{{E::Renew, ToLearn}, {E::Architect, ToLearn}};
        case RuneType::SensibleCity: return Tree{{E::Owl, ToLearn}, range};
        case RuneType::Slow:
        case RuneType::Fast:         return Tree{reload, range, {E::Force, FromStart}, {E::Owl, ToLearn}};
        case RuneType::Time:         return Tree{reload, range, {E::Speed, FromStart}, {E::Owl, ToLearn}};
        case RuneType::Modulator:
        case RuneType::FakeCastle:   return Tree{};
        default:                     return std::nullopt;
    }
    // clang-format on
}

bool isNightTower(RuneType rune_type) {
    return rune_type == RuneType::Slow || rune_type == RuneType::Fast || rune_type == RuneType::Time;
}

bool isDayTower(RuneType rune_type) {
    return rune_type == RuneType::Sensible || rune_type == RuneType::Airy || rune_type == RuneType::Vexing;
}

}  // namespace

void assignStatBits(std::vector<std::shared_ptr<StatBit>>& stats, Rune& rune) {
    const auto tree = treeOf(rune.runetype);
    if (!tree) return;

    const bool hero = rune.toy_type == ToyType::Hero;
    // Old skills are dropped and the new ones start afresh, so what was learnt has to be restored
    // afterwards. Anyone still holding an old pointer has a skill that the list no longer
    // contains.
    stats.clear();
    for (const Branch& branch : *tree) {
        if (branch.open == Open::ToHeroes && !hero) continue;
        // Night towers learn Owl from the city, so theirs reads the city's rows.
        const RuneType rows = branch.skill == E::Owl ? RuneType::SensibleCity : rune.runetype;
        // The link to the rune is weak because the rune's skills would otherwise keep their own
        // rune alive. A hero's ToHeroes skills get the same `false` as ToLearn ones, as FromStart
        // alone gives `true`.
        auto skill =
            std::make_shared<StatBit>(rune.weak_from_this(), rows, branch.skill, branch.open == Open::FromStart,
                                      branch.reqs, StaticStat::getInitRechargeTime(branch.skill), 0, hero);
        if (rows == RuneType::Time && branch.skill == E::Speed) skill->effect_sub_type = EffectSubType::Ultra;
        stats.push_back(std::move(skill));
    }
}

// The toy type has no influence. Kinds that are neither day nor night towers, such as the castle
// and the city, get 0 at any hour, and so does everyone while there is no Sun.
float GetTimeBonus(RuneType rune_type, ToyType) {
    const Ref<Sun> sun = manager<Sun>();
    if (!sun) return 0;
    const TimeName now = sun->GetCurrentTime();
    const bool favoured = (isDayTower(rune_type) && Get::Equals(now, TimeName::Day)) ||
                          (isNightTower(rune_type) && Get::Equals(now, TimeName::Night));
    return favoured ? favoured_time_bonus : 0;
}

float GetDistanceBonus(IslandType type) {
    return type == IslandType::Temporary ? temporary_island_bonus : 0;
}

// With a value of 10, a time bonus of 0.33 and a distance bonus of 0.45, a reload falls to 10 /
// (1.45 * 1.33), about 5.19, a range rises to 14.5 and a force to about 19.29. Reloads are divided
// because a shorter one is the better one.
float time_bonus_aff(float stat, EffectType type, float current_time_bonus, float distance_bonus) {
    if (type == E::ReloadTime) return stat / ((1 + distance_bonus) * (1 + current_time_bonus));
    if (type == E::Range) return stat * (1 + distance_bonus);
    return stat * (1 + current_time_bonus) * (1 + distance_bonus);
}

// Reads the time of day on each call, so a result kept by the caller goes stale when the time
// changes.
float time_bonus_aff(float stat, EffectType type, RuneType rune_type, ToyType toy_type, float distance_bonus) {
    return time_bonus_aff(stat, type, GetTimeBonus(rune_type, toy_type), distance_bonus);
}

EffectType getPrimaryDamageType(RuneType rune_type) {
    if (rune_type == RuneType::Slow || rune_type == RuneType::Time) return E::Magic;
    // Other types are logged, yet still get Force as their answer.
    if (rune_type != RuneType::Fast) Log::error("THIS IS INCORROECT WHY ARE YOU DOING THIS JUST STOP\n");
    return E::Force;
}

EffectType getPrimaryDamageType(const Rune& rune) {
    // The first weapon above level 0 decides. The tree makes the two exclude each other, so the
    // order matters just when levels were forced. Until one is learnt the class is Force.
    const auto classOfLearned = [&](std::initializer_list<EffectType> weapons) {
        for (const EffectType weapon : weapons) {
            if (const auto skill = rune.getStat(weapon); skill && skill->level > 0) return Get::GetDefenseType(weapon);
        }
        return E::Force;
    };
    switch (rune.runetype) {
        case RuneType::Sensible: return classOfLearned({E::Laser, E::Diffuse});
        case RuneType::Vexing: return classOfLearned({E::RapidFire, E::Focus});
        case RuneType::Airy: return E::Magic;
        // The test keeps other kinds away from the overload that would log an error for them; they
        // get Null.
        default: return isNightTower(rune.runetype) ? getPrimaryDamageType(rune.runetype) : E::Null;
    }
}

}  // namespace ombrevale::StaticRune
