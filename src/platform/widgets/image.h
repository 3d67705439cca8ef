#pragma once

#include "platform/drawing/drawable.h"
#include "platform/drawing/sprite.h"

namespace ombrevale {

enum class ImageMode : int {
    Stretch,  ///< Fills the rectangle; a picture with a border is nine-sliced.
    Fit,      ///< As large as fits, in its own proportions.
    Cover,    ///< Fills the rectangle in its own proportions, cropped.
    Tile      ///< Repeats at its own size.
};
BOOST_DESCRIBE_ENUM(ImageMode, Stretch, Fit, Cover, Tile)

/// Draws a picture in its object's rectangle; without a picture, a plain box of its colour.
class Image final : public Drawable {
public:
    Sprite sprite;
    ImageMode mode = ImageMode::Stretch;
    Vec2 repeats{1, 1};          ///< How much of a stretched picture is shown: 0.5 is its left half, 3 is three of it.
    float border_scale = 1;      ///< Scales the nine-slice border, or the tiles.
    bool blocks_pointer = true;  ///< Even when it is fully transparent.

    void draw(Painter& painter) override;
    bool catchesPointer(Vec2 world_point) const override;

    DESCRIBE_FIELDS(Image, (Drawable), sprite, mode, repeats, border_scale, blocks_pointer)
};

/// A component that decides where the `Image` of its object stops the pointer.
class PointerFilter {
public:
    virtual bool isValidHit(Vec2 world_point) const = 0;

protected:
    ~PointerFilter() = default;
};

}  // namespace ombrevale
