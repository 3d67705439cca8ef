#include "platform/drawing/sprite.h"

#include <fmt/format.h>

#include "platform/core/engine_local.h"
#include "platform/core/log.h"
#include "platform/data/fields.h"
#include "platform/engine.h"
#include "platform/system/files.h"
#include "platform/system/screen.h"

namespace ombrevale {
namespace {

using PictureIndex = std::map<std::string, std::shared_ptr<const Picture>, std::less<>>;

EngineLocal<std::optional<PictureIndex>> picture_index;

void readIndex(PictureIndex& pictures) {
    const std::string file = Engine::current().options().generated_folder + "/pictures/index.json";
    const Json index = Json::parse(Files::read(file).value_or(""), file);
    for (const auto& [path, facts] : index.members()) {
        Picture picture{path, fromJson<Vec2>(facts.at("size"))};
        if (const Json* pivot = facts.find("pivot")) readJson(*pivot, picture.pivot);
        if (const Json* border = facts.find("border")) readJson(*border, picture.border);
        if (const Json* hollow = facts.find("hollow")) readJson(*hollow, picture.hollow);
        picture.index = static_cast<int>(pictures.size());
        pictures.emplace(path, std::make_shared<Picture>(std::move(picture)));
    }
}

const PictureIndex& allPictures() {
    if (!*picture_index) guarded("Pictures", [] { readIndex(picture_index->emplace()); });
    return **picture_index;
}

}  // namespace

Sprite Sprite::find(std::string_view path) {
    const auto picture = allPictures().find(path);
    return picture == allPictures().end() ? Sprite{} : Sprite{picture->second};
}

Sprite Sprite::load(std::string_view path) {
    Sprite sprite = find(path);
    if (!sprite) Log::fault(fmt::format("There is no picture \"{}\"", path));
    return sprite;
}

Sprite Sprite::fromBitmap(Bitmap bitmap, Vec2 size) {
    if (bitmap.empty()) return {};
    return Sprite{
        std::make_shared<Picture>(Picture{.size = size, .bitmap = std::make_shared<Bitmap>(std::move(bitmap))})};
}

}  // namespace ombrevale
