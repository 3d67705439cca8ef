#pragma once

#include <memory>
#include <optional>
#include <string>

#include "towers/island_type.h"
#include "towers/toy_type.h"

namespace ombrevale {

class Rune;

/// A tower in a developer snapshot: unlike a saved game, it holds the whole rune.
///
/// The rune is the tower's own and keeps its identifier: looking at a level must not change it.
struct CompleteToySaver {
    std::string toy_name;
    float ammo = -1;
    std::shared_ptr<Rune> rune_saver;
    ToyType type = ToyType::Hero;
    float construnction_time = -1;
};

/// An island in a developer snapshot.
struct CompleteIslandSaver {
    IslandType island_type = IslandType::Null;  ///< Null while it has its first type.
    std::optional<CompleteToySaver> toy_saver;
    float block_timer = 0;
    std::string name;
};

}  // namespace ombrevale
