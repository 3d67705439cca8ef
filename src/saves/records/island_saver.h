#pragma once

#include <optional>
#include <string>

#include "saves/records/toy_saver.h"
#include "towers/island_type.h"

namespace ombrevale {

/// An island that differs from how the level began, as saved.
struct IslandSaver {
    IslandType island_type = IslandType::Null;  ///< Null while it has the type it began with.
    std::optional<ToySaver> toy_saver;
    float block_timer = 0;  ///< The seconds for which it stays dead.
    std::string name;

    IslandSaver() = default;
    IslandSaver(std::string island, ToySaver toy) : toy_saver(std::move(toy)), name(std::move(island)) {}
    IslandSaver(std::string island, float seconds_dead) : block_timer(seconds_dead), name(std::move(island)) {}

    DESCRIBE_FIELDS(IslandSaver, (), island_type, toy_saver, block_timer, name)
};

}  // namespace ombrevale
