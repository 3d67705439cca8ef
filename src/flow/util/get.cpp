#include "flow/util/get.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/random.h"
#include "platform/core/strings.h"
#include "platform/physics/collider.h"
#include "screens/texts/script_localization.h"

namespace ombrevale::Get {

// Castle skills are included, so `Renew` may reach level 4 in `MaxLvl`, while `Force` stops at 3.
bool isSpecial(EffectType type) {
    using enum EffectType;
    return type == AirAttack || type == Meteor || type == Frost || type == Teleport || type == Bees || type == Plague ||
           isCastleSkill(type);
}

bool isCastleSkill(EffectType type) {
    return type == EffectType::Renew || type == EffectType::Architect;
}

bool isGeneric(EffectType type) {
    return type == EffectType::ReloadTime || type == EffectType::Range;
}

bool isBasic(EffectType type) {
    return type == EffectType::Force || type == EffectType::VexingForce || type == EffectType::Speed;
}

int MaxLvl(EffectType type) {
    return isSpecial(type) ? 4 : 3;
}

EffectType GetDefenseType(EffectType type) {
    using enum EffectType;
    switch (type) {
        case Speed:
        case Weaken:
        case WishCatcher:
        case Calamity:
        case Magic:
        case Swarm:
        case Frost:
        case EMP:
        case Critical:
        case Plague: return Magic;
        // These are met only by a defense listed under their own type.
        case Null:
        case Teleport:
        case Fear:
        case Range:
        case Renew:
        case Architect:
        case Transform: return type;
        // Catches each type not named above, such as `Meteor`; a newly added effect is met by
        // `Force` until it gets a case.
        default: return Force;
    }
}

float GetDefense(const std::vector<Defense>& defenses, EffectType type) {
    // Searches from the back, so of two `Magic` entries with 0.2 and 0.5 the later 0.5 counts
    // against `Frost`. An entry listed under `Frost` itself is not found, because the type is
    // first mapped to its class.
    const auto last = std::ranges::find(defenses.rbegin(), defenses.rend(), GetDefenseType(type), &Defense::type);
    return last != defenses.rend() ? last->strength : 0;
}

float Round(float number, int place) {
    // Place 1 gives a scale of 20: 1.37 becomes 27.4, then 27, then 1.35. A place of -1 would
    // divide by zero.
    const auto scale = static_cast<float>((place + 1) * 10);
    // Adding zero turns -0 into 0, which would otherwise show in texts.
    return roundEven(number * scale) / scale + 0.0f;
}

float RandomNormal() {
    // The Box-Muller transform. Its logarithm must not see a zero.
    const float u1 = std::max(Random::real(0, 1), std::numeric_limits<float>::min());
    const float u2 = Random::real(0, 1);
    // Dividing by 3 makes the deviation a third, and the clamp cuts what lies beyond three
    // deviations. With u1 = 0.5 and u2 = 0.25 the root is 1.177 and the sine 1, which gives about
    // 0.39.
    return std::clamp(std::sqrt(-2 * std::log(u1)) * std::sin(2 * pi * u2) / 3, -1.0f, 1.0f);
}

Vec2 GetDirection(float angle, float magnitude) {
    return Vec2{std::cos(angle), std::sin(angle)} * magnitude;
}

Vec2 getDirVector(SpriteDir dir) {
    switch (dir) {
        case SpriteDir::Up: return {0, 1};
        case SpriteDir::Down: return {0, -1};
        case SpriteDir::Left: return {-1, 0};
        case SpriteDir::Right: return {1, 0};
    }
    // Reached only by a value outside the four directions; this diagonal is longer than 1, unlike
    // the others.
    return {1, 1};
}

float getColliderSize(const Collider* collider) {
    // A cast of a null pointer gives null, so no collider falls through to 0.
    if (const auto* box = dynamic_cast<const BoxCollider*>(collider)) return std::max(box->size.x, box->size.y);
    if (const auto* circle = dynamic_cast<const CircleCollider*>(collider)) return circle->radius;
    return 0;
}

bool Equals(TimeName a, TimeName b) {
    const auto halfOfDay = [](TimeName time) {
        if (time == TimeName::Dawn) return TimeName::Day;
        return time == TimeName::Dusk ? TimeName::Night : time;
    };
    // `Reset` and `Null` stand for themselves, so each equals only itself.
    return halfOfDay(a) == halfOfDay(b);
}

std::string Padded(std::string text, int length, bool before) {
    // Clamped before the cast, since a negative count would turn into a huge unsigned one. A text
    // that is already long enough comes back uncut; "abc" padded to 5 in front gets two spaces.
    const auto missing = static_cast<std::size_t>(std::max(length - characterCount(text), 0));
    text.insert(before ? 0 : text.size(), missing, ' ');
    return text;
}

std::string getDifficultyText(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Hard: return ScriptLocalization::Difficulty_2();
        case Difficulty::Insane: return ScriptLocalization::Difficulty_3();
        default: return ScriptLocalization::Difficulty_1();
    }
}

std::string getDifficultyIcon(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Hard: return "GUI/Icons/difficulty_hard";
        case Difficulty::Insane: return "GUI/Icons/difficulty_insane";
        default: return "GUI/Icons/difficulty_normal";
    }
}

WishType WishTypeFromString(std::string_view name) {
    for (const WishType type : enumValues<WishType>()) {
        if (equalsIgnoringCase(enumName(type), name)) return type;
    }
    return WishType::Sensible;
}

Sprite getSprite(std::string_view name) {
    const Sprite sprite = Sprite::find(name);
    return sprite ? sprite : Sprite::load("GUI/Inventory/empty_inventory_slot");
}

Sprite getCastleSprite(EnvType env) {
    const bool desert = env == EnvType::Desert || env == EnvType::DarkDesert;
    return getSprite(desert ? "Levels/desert_castle_icon" : "Levels/forest_castle_icon");
}

Sprite getIslandSprite(EnvType env, IslandType island_type) {
    // `Desert` and `DarkDesert` share one picture, `DarkForest` has its own, and the remaining
    // environments show the forest.
    const char* land = "forest";
    if (env == EnvType::DarkForest) land = "dark_forest";
    if (env == EnvType::Desert || env == EnvType::DarkDesert) land = "desert";
    const char* kind = island_type == IslandType::Temporary ? "temporary" : "permanent";
    return getSprite(fmt::format("Levels/Islands/{}_{}_island", land, kind));
}

PhysicsMaterial getPhysicsMaterial(std::string_view name) {
    const PhysicsMaterial material = PhysicsMaterial::find(fmt::format("Monsters/Physics Materials/{}", name));
    return material ? material : PhysicsMaterial::find("Monsters/Physics Materials/default_2d_material");
}

}  // namespace ombrevale::Get
