/*
 * Answers questions about monster kinds, mostly from one table in kindOf: mass, speed and defenses
 * are stored there, while health and effective mass are computed from them. Inventories sit in a
 * separate switch, and descriptions and pictures are found by the enum's name or through
 * AssetVisualStore. initEnemies fills Central's enemy list with one stats object per enum value. A
 * kind without a row is treated as Null in the table lookups, so their callers get an answer for
 * any value.
 */
#include "content/catalogues/enemy_store.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "content/catalogues/asset_visual_store.h"
#include "flow/central.h"
#include "flow/util/get.h"
#include "flow/util/manager.h"
#include "monsters/enemy_stats.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "screens/texts/script_localization.h"

namespace ombrevale::EnemyStore {

namespace {

constexpr float immune = 1;
constexpr float health_per_mass = 50;

// One row of the table. The rows are initialised by position, so the order of these fields must
// match the columns.
struct Kind {
    EnemyType type;
    float mass;
    float speed;
    std::vector<Defense> defenses;  ///< Magic and Force come first.
};

/// A value outside the enum reads as `Null`.
const Kind& kindOf(EnemyType type) {
    using enum EnemyType;
    using EffectType::Fear, EffectType::Force, EffectType::Magic, EffectType::Transform;
    // These hold the very same float values that getDefenseAmount compares against.
    constexpr float low = low_defense;
    constexpr float lowmid = lowmid_defense;
    constexpr float mid = mid_defense;
    constexpr float high = high_defense;
    // clang-format off
    static const Kind kinds[] = {
        // kind          mass  speed  defenses
        {Null,           0,    0,     {{Magic, 0}, {Force, 0}}},
        {TestUnit,       6,    0,     {{Magic, 0}, {Force, 0}}},
        {Magical,        3,    0,     {{Magic, 0}, {Force, 0}, {Fear, 0}, {Transform, 0}}},
        {Drone,          3,    0,     {{Magic, 0}, {Force, low}, {Transform, low}, {Fear, 0}}},
        {Moth,           4,    0,     {{Magic, 0}, {Force, low}, {Transform, low}, {Fear, low}}},
        {Soldier,        3,    0,     {{Magic, 0}, {Force, low}, {Transform, 0}}},
        {TinyFly,        3,    0,     {{Magic, lowmid}, {Force, lowmid}, {Transform, mid}, {Fear, low}}},
        {FurFly,         4,    0,     {{Magic, low}, {Force, low}, {Transform, low}, {Fear, low}}},
        {SuperFly,       6,    2.17f, {{Magic, mid}, {Force, low}, {Fear, mid}, {Transform, mid}}},
        {TinyPlane,      4,    2.03f, {{Magic, 0}, {Force, low}, {Transform, mid}, {Fear, low}}},
        {Plane,          4.5f, 2.69f, {{Magic, 0}, {Force, low}, {Transform, mid}, {Fear, low}}},
        {Tank,           4.5f, 1.47f, {{Magic, 0}, {Force, low}, {Transform, lowmid}, {Fear, low}}},
        {TinyTank,       3.5f, 1.17f, {{Magic, 0}, {Force, low}, {Transform, low}, {Fear, low}}},
        {Bird,           11,   1.17f, {{Magic, mid}, {Force, lowmid}, {Fear, mid}, {Transform, lowmid}}},
        {SuperPlane,     6,    3.8f,  {{Magic, low}, {Force, lowmid}, {Fear, mid}, {Transform, mid}}},
        {Ghost,          5,    0,     {{Magic, low}, {Force, low}, {Transform, mid}, {Fear, low}}},
        {SuperSoldier,   8,    1.19f, {{Magic, mid}, {Force, mid}, {Transform, high}, {Fear, high}}},
        {Turtle,         7,    1.05f, {{Magic, mid}, {Force, mid}, {Fear, mid}, {Transform, high}}},
        {SturdyTank,     7,    1.03f, {{Magic, 0}, {Force, lowmid}, {Transform, mid}, {Fear, low}}},
        {Frog,           9,    1.53f, {{Magic, low}, {Force, low}, {Fear, mid}, {Transform, mid}}},
        {ImpossibleTank, 8.5f, 1.88f, {{Magic, 0}, {Force, lowmid}, {Fear, high}, {Transform, mid}}},
        {AssemblyPlane,  15,   1.7f,  {{Magic, high}, {Force, high}, {Fear, high}, {Transform, immune}}},
        {MechSoldier,    5,    1.19f, {{Magic, low}, {Force, low}, {Transform, high}, {Fear, mid}}},
    };
    // clang-format on
    const auto* kind = std::ranges::find(kinds, type, &Kind::type);
    // kinds[0] must stay the Null row, since it is the answer for a type without a row of its own.
    return kind != std::end(kinds) ? *kind : kinds[0];
}

std::map<EnemyType, std::vector<Defense>> initDefenses() {
    std::map<EnemyType, std::vector<Defense>> defenses;
    for (const EnemyType type : enumValues<EnemyType>()) defenses[type] = defineDefenses(type);
    return defenses;
}

}  // namespace

// Central::Instance must be set before this is called. The objects are appended, so a second call
// would add every kind again.
void initEnemies() {
    for (const EnemyType type : enumValues<EnemyType>()) {
        Central::Instance->enemies.push_back(std::make_shared<enemyStats>(type));
    }
}

// Returns a fresh copy that the caller may change without affecting the table or getDefenses.
std::vector<Defense> defineDefenses(EnemyType type) {
    return kindOf(type).defenses;
}

const std::vector<Defense>& getDefenses(EnemyType type) {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const auto enemyDefenses = initDefenses();
    // Looking up the row's type instead of the argument turns an unknown value into Null, so that
    // at finds an entry instead of throwing.
    return enemyDefenses.at(kindOf(type).type);
}

float defineMass(EnemyType type) {
    return kindOf(type).mass;
}

float getMass(EnemyType type) {
    return defineMass(type);
}

float getSpeed(EnemyType type) {
    return kindOf(type).speed;
}

int getHealth(EnemyType type) {
    // A Tank has mass 4.5, which gives 4.5 * 50 = 225 before the division by damage_scale and the
    // rounding.
    return roundToInt(getMass(type) * health_per_mass / Get::damage_scale);
}

float getEffectiveMass(EnemyType type) {
    // Most damage is Force, so that defense counts double.
    const float force = Get::GetDefense(getDefenses(type), EffectType::Force);
    const float magic = Get::GetDefense(getDefenses(type), EffectType::Magic);
    // The divisor is what a weighted mean of the two defenses leaves over. With magic 0.3 and
    // force 0.6 the mean is (0.3 + 1.2) / 3 = 0.5, so the effective mass is twice the real one.
    // Two defenses of 1 would make the divisor zero, so a kind's Magic and Force must not both be
    // immune.
    return getMass(type) / (1 - (magic + 2 * force) / 3);
}

// Chosen by the argument itself, not through kindOf. Null, TestUnit and values outside the enum
// have no case and get an empty list.
std::vector<Wish> getInventory(EnemyType type) {
    using enum WishType;
    switch (type) {
        case EnemyType::Magical:
            return {{Sensible, 0.8f}, {MoreXP, 0.13f}, {MoreHealth, 0.13f}, {MoreDamage, 0.13f}, {MoreDreams, 0.13f}};
        case EnemyType::Drone:
        case EnemyType::Moth: return {{Sensible, 0.02f}};
        case EnemyType::Soldier:
        case EnemyType::SuperPlane: return {{Sensible, 0.05f}, {MoreDreams, 0.03f}};
        case EnemyType::TinyFly:
        case EnemyType::Ghost: return {{Sensible, 0.05f}};
        case EnemyType::FurFly: return {{Sensible, 0.05f}, {MoreXP, 0.02f}};
        case EnemyType::SuperFly:
            return {{Sensible, 0.04f}, {MoreXP, 0.02f}, {MoreDamage, 0.032f}, {MoreHealth, 0.022f}};
        case EnemyType::TinyPlane: return {{Sensible, 0.01f}, {MoreXP, 0.03f}};
        case EnemyType::Plane: return {{Sensible, 0.06f}, {MoreXP, 0.02f}, {MoreDreams, 0.02f}};
        case EnemyType::Tank: return {{Sensible, 0.05f}, {MoreXP, 0.02f}, {MoreDamage, 0.03f}};
        case EnemyType::TinyTank: return {{Sensible, 0.05f}, {MoreXP, 0.03f}, {MoreDamage, 0.02f}};
        case EnemyType::Bird: return {{Sensible, 0.05f}, {MoreXP, 0.03f}, {MoreDamage, 0.03f}, {MoreHealth, 0.04f}};
        case EnemyType::SuperSoldier:
            return {{Sensible, 0.07f}, {MoreXP, 0.7f}, {MoreHealth, 0.04f}, {MoreDamage, 0.05f}, {MoreDreams, 0.04f}};
        case EnemyType::Turtle: return {{Sensible, 0.07f}, {MoreDreams, 0.03f}, {MoreHealth, 0.025f}};
        case EnemyType::SturdyTank: return {{Sensible, 0.08f}, {MoreDreams, 0.02f}, {MoreHealth, 0.04f}};
        case EnemyType::Frog: return {{Sensible, 0.08f}, {MoreDreams, 0.02f}, {MoreHealth, 0.03f}, {MoreDreams, 0.05f}};
        case EnemyType::ImpossibleTank:
        case EnemyType::AssemblyPlane:
            return {{Sensible, 0.1f}, {MoreXP, 0.05f}, {MoreHealth, 0.05f}, {MoreDamage, 0.05f}, {MoreDreams, 0.05f}};
        case EnemyType::MechSoldier:
            return {
                {Sensible, 0.05f}, {MoreXP, 0.53f}, {MoreHealth, 0.025f}, {MoreDamage, 0.03f}, {MoreDreams, 0.025f}};
        default: return {};
    }
}

int getDefenseAmount(float strength) {
    constexpr std::pair<float, int> grades[] = {
        {0, 0}, {low_defense, 1}, {lowmid_defense, 2}, {mid_defense, 3}, {high_defense, 4}, {immune, 99},
    };
    for (const auto& [grade_strength, grade] : grades) {
        // The comparison is exact, which works for strengths taken straight from the table because
        // they come from the same constants; lowmid_defense gives 2, for instance. A strength that
        // matches no grade exactly, even by a rounding error, gives -1.
        if (strength == grade_strength) return grade;
    }
    return -1;
}

std::string getEnemyDescription(EnemyType type) {
    if (type == EnemyType::TestUnit) return "Test Unit";
    // Comparing the row's type catches Null itself as well as values without a row, which get this
    // fixed text instead of a term lookup.
    if (kindOf(type).type == EnemyType::Null)
        return fmt::format("{}: Some random enemy, I don't know.", enumName(type));
    return Term{fmt::format("{} - Description", enumName(type))}();
}

Sprite getEnemySprite(EnemyType type) {
    const Ref<AssetVisualStore> pictures = manager<AssetVisualStore>();
    // Without a store there is nothing to search, so the caller gets an empty sprite and no error
    // is logged here.
    if (!pictures) return {};
    if (Sprite sprite = pictures->getEnemySprite(type)) return sprite;
    Log::error(fmt::format("EnemyStore could not find a my_transform for {}\n", enumName(type)));
    // The Soldier portrait stands in; if that is missing too, the result is an empty sprite.
    return pictures->getEnemySprite(EnemyType::Soldier);
}

// Does not go through AssetVisualStore: the picture is found by a path built from the enum's name,
// with a shared hint button as the fallback.
Sprite getInfoButtonSprite(EnemyType type) {
    if (Sprite sprite = Sprite::find(fmt::format("GUI/Enemies/{}_info_button", enumName(type)))) return sprite;
    Log::error(fmt::format("EnemyStore could not find an info button my_transform for {}\n", enumName(type)));
    return Get::getSprite("GUI/Enemies/hint_info_button");
}

}  // namespace ombrevale::EnemyStore
