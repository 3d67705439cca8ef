#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/vector.h"

namespace ombrevale {

struct Bitmap;

/// What is known of a picture without reading its pixels. Lengths are world units.
struct Picture {
    std::string path;
    Vec2 size;
    Vec2 pivot{0.5f, 0.5f};
    std::array<float, 4> border{};        ///< The edges that do not stretch: left, bottom, right, top.
    bool hollow = false;                  ///< Nine-sliced, its middle is clear and is not drawn.
    std::shared_ptr<Bitmap> bitmap;       ///< Only for pictures made while the game runs.
    int index = -1;                       ///< Its place among the game's pictures; -1 for those made while it runs.
    mutable std::optional<Rect> visible;  ///< What `Sprite::visiblePart` found, once asked.
};

/// A picture of `assets/pictures/`, by resource path, or none. Cheap to copy.
class Sprite {
public:
    Sprite() = default;

    /// Empty when there is no such picture.
    static Sprite find(std::string_view path);
    /// The same, but a missing picture is a fault.
    static Sprite load(std::string_view path);
    static Sprite fromBitmap(Bitmap bitmap, Vec2 size);

    explicit operator bool() const { return picture_ != nullptr; }
    bool operator==(const Sprite&) const = default;

    std::string path() const { return picture_ ? picture_->path : ""; }
    Vec2 size() const { return picture_ ? picture_->size : Vec2{}; }
    const std::shared_ptr<const Picture>& picture() const { return picture_; }
    /// What shows of the picture, in shares of its size from its bottom left corner: the clear edges around what it
    /// draws are left out, and so is a faint glow. The whole of it when its pixels cannot be read, nothing when it is
    /// clear throughout. Its file is read once, when first asked.
    Rect visiblePart() const;
    /// Where that lies when the picture is drawn with its `pivot` at `place`, at `size`, which is negative along an
    /// axis that it is mirrored on.
    Rect visibleRect(Vec2 place, Vec2 size, Vec2 pivot) const;

private:
    explicit Sprite(std::shared_ptr<const Picture> picture) : picture_(std::move(picture)) {}

    std::shared_ptr<const Picture> picture_;
};

}  // namespace ombrevale
