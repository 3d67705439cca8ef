/*
 * Draws a picture into its object's rectangle and decides where that rectangle stops the pointer.
 * `Image::draw` chooses the picture and the mode, and `Brush` cuts the rectangle into pieces,
 * pairing each with the part of the picture it shows, in shares from 0 to 1. Each piece ends in
 * `Brush::fill`.
 */
#include "platform/widgets/image.h"

#include <algorithm>

#include "platform/drawing/painter.h"

namespace ombrevale {
namespace {

/// Draws pieces of one picture in one object's space.
struct Brush {
    Painter& painter;
    const Pose& pose;
    const Sprite& sprite;
    Color color;

    void fill(const Rect& rect, const Rect& part = Painter::whole_picture) const {
        // Pieces without area are dropped, such as the middle of a nine-slice whose borders take
        // up the whole width.
        if (rect.max.x > rect.min.x && rect.max.y > rect.min.y) painter.fill(quadOf(pose, rect), sprite, color, part);
    }

    void repeat(const Rect& rect, Vec2 counts) const {
        constexpr float most_tiles = 256;
        // Worded so that a count that is not a number fails as well. Nothing is drawn for zero,
        // negative or very large counts, which also bounds the loops below.
        if (!(counts.x > 0 && counts.y > 0 && counts.x < most_tiles && counts.y < most_tiles)) return;
        // A width of 10 with a count of 2.5 makes tiles 4 wide: three columns, the last showing
        // the left half of the picture over 2 units.
        const Vec2 tile{rect.size().x / counts.x, rect.size().y / counts.y};
        for (int row = 0; row < ceilToInt(counts.y); ++row) {
            for (int column = 0; column < ceilToInt(counts.x); ++column) {
                const Vec2 index{static_cast<float>(column), static_cast<float>(row)};
                const Vec2 shown{clamp01(counts.x - index.x), clamp01(counts.y - index.y)};
                fill({rect.min + index * tile, rect.min + (index + shown) * tile}, {{0, 0}, shown});
            }
        }
    }

    void nineSlice(const Rect& rect, float border_scale) const {
        const auto [left, bottom, right, top] = sprite.picture()->border;
        const Vec2 size = sprite.size();
        // In a small rectangle the whole border shrinks, so that its corners keep their shape.
        float scale = border_scale;
        // The tighter axis decides for both: borders of 10 and 10 in a width of 5 bring the scale
        // down to 0.25.
        if (left + right > 0) scale = std::min(scale, rect.size().x / (left + right));
        if (bottom + top > 0) scale = std::min(scale, rect.size().y / (bottom + top));
        const std::array<Vec2, 4> cuts{rect.min, rect.min + Vec2{left, bottom} * scale,
                                       rect.max - Vec2{right, top} * scale, rect.max};
        // The cuts in the picture do not depend on the scale: a left border of 8 in a picture 32
        // wide is its first quarter.
        const std::array<Vec2, 4> shares{
            Vec2{0, 0}, {left / size.x, bottom / size.y}, {1 - right / size.x, 1 - top / size.y}, {1, 1}};
        for (std::size_t y = 0; y < 3; ++y) {
            for (std::size_t x = 0; x < 3; ++x) {
                if (x == 1 && y == 1 && sprite.picture()->hollow) continue;
                fill({{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}},
                     {{shares[x].x, shares[y].y}, {shares[x + 1].x, shares[y + 1].y}});
            }
        }
    }
};

}  // namespace

void Image::draw(Painter& painter) {
    const Sprite& shown = painter.style().stand_in ? *painter.style().stand_in : sprite;
    const Brush brush{painter, object().pose(), shown, color};
    const Rect rect = object().localRect();
    // Must come before the divisions by the picture's size and the look at its border.
    if (!shown) return brush.fill(rect);

    const Vec2 ratio{rect.size().x / shown.size().x, rect.size().y / shown.size().y};
    switch (mode) {
        case ImageMode::Fit: return brush.fill(Rect::around(rect.centre(), shown.size() * std::min(ratio.x, ratio.y)));
        // A square picture of 1 by 1 in a rectangle of 4 by 2 has a ratio of (4, 2), so the part
        // shown is (1, 0.5): its full width and the middle half of its height.
        case ImageMode::Cover: return brush.fill(rect, Rect::around({0.5f, 0.5f}, ratio / std::max(ratio.x, ratio.y)));
        // A larger `border_scale` means larger and so fewer tiles: at 2, half as many along each
        // side.
        case ImageMode::Tile: return brush.repeat(rect, ratio / border_scale);
        case ImageMode::Stretch: break;
    }
    const bool has_border = shown.picture()->border != std::array<float, 4>{};
    // With any other `repeats`, the border is drawn as a plain part of the picture.
    if (has_border && repeats == Vec2{1, 1}) return brush.nineSlice(rect, border_scale);
    brush.repeat(rect, repeats);
}

bool Image::catchesPointer(Vec2 world_point) const {
    const Pose& pose = object().pose();
    // A picture flattened to nothing cannot be hit, and is refused before the point is taken into
    // its space.
    if (!blocks_pointer || pose.scale.x * pose.scale.y == 0) return false;
    if (!object().localRect().contains(pose.toLocal(world_point))) return false;
    // All filters on the object must agree; without one, the rectangle alone decides.
    return std::ranges::all_of(object().components(), [world_point](const auto& component) {
        const auto* filter = dynamic_cast<const PointerFilter*>(component.get());
        return !filter || filter->isValidHit(world_point);
    });
}

}  // namespace ombrevale
