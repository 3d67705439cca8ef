/*
 * Finds pictures by path in an index that is read on first use, and measures which part of a
 * picture really shows. Sprites found under one path share one `Picture`, so a measurement made
 * through one of them serves them all. Pictures made from a bitmap stay outside the index and are
 * reached only through their sprites.
 */
#include "platform/drawing/sprite.h"

#include <fmt/format.h>

#include <algorithm>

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
        // Taken before the insertion, so the numbers run from 0 without gaps in the order of
        // reading.
        picture.index = static_cast<int>(pictures.size());
        pictures.emplace(path, std::make_shared<Picture>(std::move(picture)));
    }
}

/// Less opaque than this, a pixel is a glow or a soft shadow, which hides nothing below it.
constexpr std::uint8_t visible_alpha = 64;

// Finds the smallest box around the pixels that are opaque enough, as shares of the bitmap. In one
// of 10 by 10 with such pixels in columns 2 to 4 and rows 1 to 3, it spans 0.2 to 0.5 across and
// 0.6 to 0.9 up; the added 1 takes in the last pixel's far edge.
Rect visibleIn(const Bitmap& bitmap) {
    int left = bitmap.width;
    int right = -1;
    int top = bitmap.height;
    int bottom = -1;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.at(x, y)[3] < visible_alpha) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    // No pixel passed, or there are none at all; leaving here also avoids dividing by a width of
    // zero.
    if (right < 0) return Rect::around({0.5f, 0.5f}, {});
    const auto width = static_cast<float>(bitmap.width);
    const auto height = static_cast<float>(bitmap.height);
    // The bitmap's rows run down from its top.
    return {{static_cast<float>(left) / width, 1 - static_cast<float>(bottom + 1) / height},
            {static_cast<float>(right + 1) / width, 1 - static_cast<float>(top) / height}};
}

const PictureIndex& allPictures() {
    // The empty index is in place before reading starts, so a reading that breaks off leaves what
    // it had got, and later calls do not try again.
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

Rect Sprite::visiblePart() const {
    constexpr Rect whole{{0, 0}, {1, 1}};
    if (!picture_) return whole;
    if (!picture_->visible) {
        Rect found = whole;
        try {
            found = picture_->bitmap ? visibleIn(*picture_->bitmap)
                                     : visibleIn(Bitmap::load(Engine::current().options().generated_folder +
                                                              "/pictures/" + picture_->path + ".png"));
        } catch (const DataError&) {
            // Drawing it will say what is wrong with the file; until then it may cover all of its size.
        }
        // A failed reading is kept as well, as the whole picture, so the file is not tried again
        // at each call.
        picture_->visible = found;
    }
    return *picture_->visible;
}

Rect Sprite::visibleRect(Vec2 place, Vec2 size, Vec2 pivot) const {
    const Rect part = visiblePart();
    const Vec2 one = place + (part.min - pivot) * size;
    const Vec2 other = place + (part.max - pivot) * size;
    // A negative size swaps the corners. With a width of -2, a pivot of 0.5 and a part from 0.25
    // to 1, they lie at 0.5 and -1 from `place`, and sorting them gives -1 to 0.5.
    return {{std::min(one.x, other.x), std::min(one.y, other.y)}, {std::max(one.x, other.x), std::max(one.y, other.y)}};
}

// Each call makes a new `Picture`, and sprites compare by that pointer, so two made from equal
// pixels are not equal.
Sprite Sprite::fromBitmap(Bitmap bitmap, Vec2 size) {
    if (bitmap.empty()) return {};
    return Sprite{
        std::make_shared<Picture>(Picture{.size = size, .bitmap = std::make_shared<Bitmap>(std::move(bitmap))})};
}

}  // namespace ombrevale
