#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/describe.h"

namespace ombrevale {

struct SaveState;

/// What identifies a save slot and the version of its file.
struct SaveGameSummary {
    std::string name;
    std::string savegame_version;
    int id = 0;

    std::string getFileName() const;

    DESCRIBE_FIELDS(SaveGameSummary, (), name, savegame_version, id)
};

/// A whole save file (docs/saves.md).
struct SaveGameObject {
    std::optional<SaveGameSummary> summary;
    std::shared_ptr<SaveState> persistent;
    std::optional<std::vector<std::shared_ptr<SaveState>>> midlevels;

    /// Far more than a game of every level holds; a larger file is not read.
    static constexpr std::size_t largest_file = std::size_t{4} << 20;

    /// Both throw a `DataError` for anything but a save file.
    static SaveGameObject read(const std::string& path);
    static SaveGameObject parse(std::string_view text, const std::string& origin);
    /// Always reads back: a number that JSON cannot hold is replaced.
    std::string serialize() const;

    /// A failure is logged and leaves the old file whole.
    bool Save(const std::string& filename) const { return SaveRaw(filename, serialize()); }
    static bool SaveRaw(const std::string& filename, std::string_view raw_text);

    DESCRIBE_FIELDS(SaveGameObject, (), summary, persistent, midlevels)
};

}  // namespace ombrevale
