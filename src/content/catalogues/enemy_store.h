#pragma once

#include <string>
#include <vector>

#include "monsters/defense.h"
#include "monsters/enemy_type.h"
#include "platform/drawing/sprite.h"
#include "stats/wishes/wish.h"

/// The monster catalogue: the mass, defenses, loot, description and pictures of every kind.
namespace ombrevale::EnemyStore {

inline constexpr float low_defense = 0.25f;
inline constexpr float lowmid_defense = 0.35f;
inline constexpr float mid_defense = 0.5f;
inline constexpr float high_defense = 0.75f;

/// Registers every kind with `Central`.
void initEnemies();

/// A new list, from the table.
std::vector<Defense> defineDefenses(EnemyType type);
/// The catalogue's own list; copy it to change it.
const std::vector<Defense>& getDefenses(EnemyType type);
/// The number of bars a defense is shown with: 0 to 4, 99 for immunity, and -1 for a strength between the grades.
int getDefenseAmount(float strength);
float defineMass(EnemyType type);
float getMass(EnemyType type);
/// The health that the player is told.
int getHealth(EnemyType type);
/// The wishes a kind may drop, with their chances.
std::vector<Wish> getInventory(EnemyType type);

// For balancing only.

/// The mass, weighed by the defenses against damage.
float getEffectiveMass(EnemyType type);
float getSpeed(EnemyType type);

std::string getEnemyDescription(EnemyType type);
Sprite getEnemySprite(EnemyType type);
Sprite getInfoButtonSprite(EnemyType type);

}  // namespace ombrevale::EnemyStore
