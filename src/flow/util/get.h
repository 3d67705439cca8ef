#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "controls/sprite_dir.h"
#include "flow/difficulty.h"
#include "flow/env_type.h"
#include "flow/time_name.h"
#include "monsters/defense.h"
#include "platform/core/engine_local.h"
#include "platform/core/event.h"
#include "platform/core/vector.h"
#include "platform/drawing/sprite.h"
#include "stats/effect_type.h"
#include "stats/wish_type.h"
#include "towers/island_type.h"

namespace ombrevale {
class Arrow;
class Collider;
class Firearm;
class HitMe;
class Object;
class PhysicsMaterial;
class StatSum;
struct ArrowName;
}  // namespace ombrevale

/// The game-wide constants, and the small rules that several parts of the game must apply alike.
namespace ombrevale::Get {

// Saves. The save manager sets both folders, closing slash included.

inline EngineLocal<std::string> savegame_location;
inline EngineLocal<std::string> preloadgame_location;
inline constexpr const char* saveGameExtension = ".json";
inline constexpr int midlevel_savegames = 3;

/// The tower name that save files give an empty island.
inline std::string NullToyName() {
    return "asdf";
}

// Pool keys of floating texts.

inline constexpr const char* killer_floaty = "Tutorial/Rewards/reward_killer_floaty";
inline constexpr const char* dreams_floaty = "Tutorial/Rewards/dreams_floaty";

// Physics layers.

inline constexpr int regularMonsterLayer = 12;
inline constexpr int hiddenMonsterLayer = 14;
inline constexpr int regularProjectileLayer = 15;
inline constexpr int flyingMonsterLayer = 19;
inline constexpr int flyingProjectileLayer = 22;
inline constexpr int overpassLayer = 23;
inline constexpr int sparkleLayer = 25;
inline constexpr int totemArrowLayer = 26;

// Damage and pace. The "frequencies" and "rates" are seconds between two ticks.

inline constexpr float laser_damage_frequency = 0.1f;
inline constexpr float laser_damage_factor = 1.0f / 6;
inline constexpr float lava_damage_frequency = 0.25f;
inline constexpr float regenerator_repeat_rate = 0.25f;
/// Between the arrows of a rapid-fire burst.
inline constexpr float rapid_fire_spacing = 0.2f;
/// The scale between stored damage and health and the numbers the player sees.
inline constexpr float damage_scale = 3.5f;

/// The castle stands while its health is at least 1. Below it the level is lost, so a save that holds less is no
/// game to resume.
constexpr bool castleStands(float health) {
    return health >= 1;
}

constexpr float getDifficultyMult() {
    return 1.25f;
}
/// One tick's share of a zone's effect, which is spread over its life and its size.
constexpr float getModLavaFactor(float factor, float every_so_often, float lifespan, float range) {
    return factor * every_so_often / (lifespan * range);
}
/// One tick's share of an amount that is spread over a duration.
constexpr float getRegeneratorModRate(float repeat_rate, float damage, float duration) {
    return repeat_rate * damage / duration;
}
/// The multiplier that reduces a value by so many percent.
constexpr float getPercent(float reduction) {
    return 1 - reduction / 100;
}
/// The longest silence, in seconds, that the wave runner does not skip.
constexpr float getSkipForwardGap(int level) {
    return level >= 0 && level <= 6 ? 6 : 3.5f;
}

// Classes of effects.

/// Cast by the player, paid in score points and recharging.
bool isSpecial(EffectType type);
bool isCastleSkill(EffectType type);
/// Reload time and range, which every firing tower has.
bool isGeneric(EffectType type);
/// A tower's plain attack.
bool isBasic(EffectType type);
int MaxLvl(EffectType type);
/// The class of defense that meets an effect.
EffectType GetDefenseType(EffectType type);
/// The strength of the last listed defense that meets an effect, or 0.
float GetDefense(const std::vector<Defense>& defenses, EffectType type);

// Shots.

/// The experience that a tower took from a hit, and where the hit was.
inline Event<float, Vec3> onXpAdded;

/// Hands a hit's experience to the tower that fired; what its rune cannot take goes back to the monster.
void assignXP(float xp, int level, HitMe* hitme, Firearm* firearm, Vec3 pos, EffectType type);

/// An arrow that follows a target. It is still inactive, and empty when the pool has no such arrow.
Ref<Arrow> MakeArrow(const ArrowName& type, Vec3 origin, Object* target, std::shared_ptr<StatSum> stats, float speed,
                     Firearm* firearm, bool play_sound);
/// The same towards a fixed point.
Ref<Arrow> MakeArrow(const ArrowName& type, Vec3 origin, Vec3 target, std::shared_ptr<StatSum> stats, float speed,
                     Firearm* firearm, bool play_sound);

// Numbers and geometry.

/// Rounds to tenths for place 0, twentieths for place 1, and so on. Island identifiers depend on this.
float Round(float number, int place);
/// From -1 to 1, normally distributed with a deviation of a third.
float RandomNormal();
/// The angle is in radians.
Vec2 GetDirection(float angle, float magnitude);
Vec2 getDirVector(SpriteDir dir);
/// The nearest point at which a collectible is wholly on the map.
Vec2 fixPosition(Vec2 pos);
/// A box's larger side or a circle's radius; 0 for none.
float getColliderSize(const Collider* collider);
/// Dawn counts as day, and dusk as night.
bool Equals(TimeName a, TimeName b);

// Texts.

/// Fills a text with spaces up to a number of characters.
std::string Padded(std::string text, int length, bool before);
std::string getDifficultyText(Difficulty difficulty);
/// The picture of the shield that stands for the difficulty where it is chosen, on the level's page.
std::string getDifficultyIcon(Difficulty difficulty);
/// Ignores letter case; an unknown name gives `Sensible`.
WishType WishTypeFromString(std::string_view name);
/// The heroes' skills, the special skills and the wishes in one line, from which a replay rebuilds them.
std::string getCarryOverInventory();

// Resources. Each look-up falls back on a stand-in without complaint.

Sprite getSprite(std::string_view name);
Sprite getCastleSprite(EnvType env);
Sprite getIslandSprite(EnvType env, IslandType island_type);
PhysicsMaterial getPhysicsMaterial(std::string_view name);

// Switches of the build.

/// Whether buttons and dials take their round forms.
constexpr bool iPhone() {
    return true;
}
constexpr bool Notch() {
    return false;
}
/// Whether captions carry their details for developers.
constexpr bool myDevice() {
    return false;
}

}  // namespace ombrevale::Get
