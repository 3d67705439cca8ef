/*
 * Maps resource paths to files in the assets folder, reads them, and keeps parsed JSON for later
 * calls. fileName gives the name that also serves as the cache key, and fullName puts the folder
 * before it. json looks in the cache first, then reads through text, which asks exists.
 */
#include "platform/data/resources.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "platform/core/engine_local.h"
#include "platform/core/strings.h"
#include "platform/data/json.h"
#include "platform/engine.h"
#include "platform/system/files.h"

namespace ombrevale {
namespace {

namespace fs = std::filesystem;

// Callers hold references to these trees, and a std::map leaves its elements in place when others
// are added.
EngineLocal<std::map<std::string, Json>> parsed;

/// The file's name within the assets folder.
std::string fileName(std::string_view path, std::string_view extension) {
    // Without a slash the whole path counts as the folder, so "Terms" becomes "terms".
    const std::size_t folder_end = std::min(path.find('/'), path.size());
    return toLower(path.substr(0, folder_end)).append(path.substr(folder_end)).append(extension);
}

std::string fullName(std::string_view path, std::string_view extension) {
    return Engine::current().options().assets_folder + '/' + fileName(path, extension);
}

}  // namespace

bool Resources::exists(std::string_view path, std::string_view extension) {
    if (parsed->contains(fileName(path, extension))) return true;
    // Names reach here from save files and replays, and must not lead out of the folder.
    return !containsText(path, "../") && Files::exists(fullName(path, extension));
}

std::optional<std::string> Resources::text(std::string_view path, std::string_view extension) {
    return exists(path, extension) ? Files::read(fullName(path, extension)) : std::nullopt;
}

const Json& Resources::json(std::string_view path, std::string_view extension) {
    const std::string file = fileName(path, extension);
    if (const auto known = parsed->find(file); known != parsed->end()) return known->second;

    const std::string name = "assets/" + file;
    const std::optional<std::string> contents = text(path, extension);
    if (!contents) throw DataError(name + ": there is no such file");
    // Broken text throws before anything is stored, so the next call reads the file again.
    return parsed->emplace(file, Json::parse(*contents, name)).first->second;
}

std::vector<std::string> Resources::list(std::string_view folder, std::string_view extension) {
    const fs::path root = fullName(folder, "");
    std::vector<std::string> paths;
    // With an error code, a folder that can't be opened gives an empty list instead of an
    // exception.
    std::error_code ignored;
    for (const auto& entry :
         fs::recursive_directory_iterator(root, fs::directory_options::follow_directory_symlink, ignored)) {
        if (entry.path().extension() != extension) continue;
        // For the folder "terms", the file terms/ui/menu.json becomes "terms/ui/menu", a path that
        // json and text accept.
        paths.push_back(folder / entry.path().lexically_relative(root).replace_extension());
    }
    // Directory order is unspecified; sorting makes it the same on each run.
    std::ranges::sort(paths);
    return paths;
}

}  // namespace ombrevale
