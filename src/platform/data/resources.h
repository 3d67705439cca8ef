#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ombrevale {

class Json;

/// The game's read-only files, found by resource path.
///
/// The first name of a path is a folder of `assets/` in lower case: "Levels/01Level" is `assets/levels/01Level.json`.
/// Pictures are found through `Sprite`, templates and scenes through `Scene`.
class Resources {
public:
    static bool exists(std::string_view path, std::string_view extension = ".json");
    /// Nothing when there is no such file.
    static std::optional<std::string> text(std::string_view path, std::string_view extension = ".json");
    /// Parsed once and kept. Throws a `DataError` when the file is missing or broken.
    static const Json& json(std::string_view path, std::string_view extension = ".json");
    /// The resource paths of every such file in or below `folder`, sorted.
    static std::vector<std::string> list(std::string_view folder, std::string_view extension = ".json");
};

}  // namespace ombrevale
