/*
 * Converts between the text of a save file and a `SaveGameObject`: reading a path ends in `parse`,
 * and writing hands text to one atomic write, whether it came from `serialize` or not.
 */
#include "saves/save_game_object.h"

#include "flow/util/get.h"
#include "platform/data/fields.h"
#include "platform/system/files.h"
#include "saves/save_state.h"

namespace ombrevale {

std::string SaveGameSummary::getFileName() const {
    // Nothing is put between the parts, so the location has to end with its own separator.
    return *Get::savegame_location + name + Get::saveGameExtension;
}

SaveGameObject SaveGameObject::read(const std::string& path) {
    if (!Files::exists(path)) throw DataError("SaveGameObject cound not find file: " + path);
    const std::optional<std::string> text = Files::read(path, largest_file);
    if (!text) throw DataError(path + " could not be read");
    return parse(*text, path);
}

SaveGameObject SaveGameObject::parse(std::string_view text, const std::string& origin) {
    return fromJson<SaveGameObject>(Json::parse(text, origin), {.lenient = true});
}

std::string SaveGameObject::serialize() const {
    Json json = toJson(*this);
    // Changes the JSON copy, so the states in play keep their numbers.
    json.makeFinite();
    return json.dump();
}

bool SaveGameObject::SaveRaw(const std::string& filename, std::string_view raw_text) {
    return Files::writeAtomically(filename, raw_text);
}

}  // namespace ombrevale
