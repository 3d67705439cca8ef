#pragma once

#include <memory>
#include <vector>

#include "content/catalogues/level_mod.h"

/// The level catalogue: the modifiers of every level at every difficulty it offers.
///
/// The look-ups give the table's own entries, so a change made through one lasts until `initSettings` runs again.
namespace ombrevale::LevelStore {

void initSettings();

/// A level's modifiers from the easiest to the hardest; one default modifier for a level outside the table.
std::vector<std::shared_ptr<LevelMod>> getLevelSettings(int level);
/// Falls back on the level's Normal modifier.
std::shared_ptr<LevelMod> getLevelMod(int level, Difficulty difficulty);
/// The level cap of a tower kind.
int getMaxLevel(int level, Difficulty difficulty, RuneType rune_type, ToyType toy_type);

}  // namespace ombrevale::LevelStore
