/*
 * Draws one frame by letting each visible item call back into `fill` or `write`. These turn world
 * shapes into pixels, drop what is out of view and choose a region of the atlas. `add` gathers the
 * corners until the texture or the blend mode changes, and `flush` hands the batch to SDL.
 * `drawScene` sets the view, the scale and the current item first, since the callbacks read them.
 */
#include "platform/display/renderer.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/drawing/camera.h"
#include "platform/drawing/drawable.h"

namespace ombrevale {
namespace {

/// What the picture build renders most pictures at.
constexpr float picture_pixels_per_unit = 128;
/// Linear filtering stays clean up to about this many texels a pixel.
constexpr float most_texels_per_pixel = 1.8f;
constexpr float italic_slant = 0.2f;

SDL_Color toBytes(Color color) {
    const auto byte = [](float channel) {
        // Rounds to the nearest byte, so 0.5 becomes 128. The comparison also turns a NaN into 0,
        // which a plain clamp would not.
        return static_cast<Uint8>(channel > 0 ? std::min(channel, 1.0f) * 255 + 0.5f : 0);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

/// Large text takes coarser sizes, so that a pulsing caption does not fill the atlas.
int glyphPixelSize(float pixels) {
    constexpr int exact_up_to = 40;
    constexpr int largest = 240;
    const int size = std::clamp(roundToInt(pixels), 4, largest);
    // 41 becomes 44. The largest size is a multiple of 4 itself, so rounding up cannot pass it.
    return size <= exact_up_to ? size : (size + 3) / 4 * 4;
}

}  // namespace

void Renderer::drawScene(const SDL_Rect& viewport, bool transparent) {
    const Color background = Camera::main() ? Camera::main()->background : Color::black();
    const SDL_Color clear = toBytes(transparent ? Color::clear() : background);
    SDL_SetRenderDrawColor(&sdl_, clear.r, clear.g, clear.b, clear.a);
    // SDL clears the whole target whatever the viewport, so the bars around it get the colour too.
    SDL_RenderClear(&sdl_);
    SDL_RenderSetViewport(&sdl_, &viewport);

    atlas_.tidy();
    view_ = Camera::view();
    viewport_size_ = {static_cast<float>(viewport.w), static_cast<float>(viewport.h)};
    // Only the height sets the scale: 720 pixels for 11.25 units make 64 pixels a unit.
    pixels_per_unit_ = viewport_size_.y / view_.size().y;
    for (const DrawList::Item* item : draw_list_.collect()) {
        item_ = item;
        // On the map even a clear picture is asked for: the night's glow must load with the level, not at dusk.
        const bool is_wanted = !item->style.in_canvas || item->style.tint.a * item->drawable->color.a > 0;
        if (is_wanted) guarded("Drawing", [&] { item->drawable->draw(*this); });
    }
    // Nothing follows the last batch to push it out, and it must be drawn while the viewport still
    // holds.
    flush();
    SDL_RenderSetViewport(&sdl_, nullptr);
}

Quad Renderer::toPixels(const Quad& quad) const {
    Quad pixels;
    std::ranges::transform(quad, pixels.begin(), [this](Vec2 point) {
        const Vec2 styled = point * style().zoom + style().shift;
        // The world's y goes up and the screen's goes down, hence the distance from the view's top
        // edge. At 64 pixels a unit, a point 2 units below the top lands at y 128.
        return Vec2{styled.x - view_.min.x, view_.max.y - styled.y} * pixels_per_unit_;
    });
    return pixels;
}

bool Renderer::isInView(const Quad& pixels) const {
    // Takes the box around all four corners, since a turned quad has no fixed leftmost one.
    const auto [left, right] = std::minmax({pixels[0].x, pixels[1].x, pixels[2].x, pixels[3].x});
    const auto [top, bottom] = std::minmax({pixels[0].y, pixels[1].y, pixels[2].y, pixels[3].y});
    return Rect{{left, top}, {right, bottom}}.overlaps({{0, 0}, viewport_size_});
}

void Renderer::fill(const Quad& quad, const Sprite& sprite, Color color, const Rect& part) {
    const Quad pixels = toPixels(quad);
    if (!isInView(pixels)) return;
    if (!sprite) return add(pixels, atlas_.plain(), whole_picture, color);

    // A large picture is not drawn small, and may have been rendered coarser.
    constexpr float largest_shrunk = 8;
    const Vec2 texels = sprite.size() * part.size() * picture_pixels_per_unit;
    // Measures along the quad's own edges, so turning a picture does not change its level. The
    // axis that is shrunk less decides, which keeps detail in a squeezed picture.
    float texels_per_pixel =
        std::min(texels.x / distance(pixels[0], pixels[1]), texels.y / distance(pixels[0], pixels[3]));
    // Corrects the assumed resolution by the real one: 16 units should have 2048 texels, so a
    // picture 1024 wide halves the ratio.
    if (sprite.size().x > largest_shrunk)
        texels_per_pixel *= atlas_.picture(sprite, 0).pixels.x / (sprite.size().x * picture_pixels_per_unit);
    int level = 0;
    // Each level halves the ratio: 5 texels a pixel go to 2.5, then 1.25, which is level 2.
    for (; texels_per_pixel > most_texels_per_pixel && level + 1 < Atlas::levels; texels_per_pixel /= 2) ++level;
    add(pixels, atlas_.picture(sprite, level), part, color);
}

void Renderer::write(const Glyph& glyph, const Pose& pose, Vec2 pen, float size, Color color) {
    const int pixel_size = glyphPixelSize(size * std::abs(pose.scale.y) * pixels_per_unit_);
    const Atlas::Region& region = atlas_.glyph(glyph, pixel_size);
    // World units for one pixel of the glyph. It makes up for the rounded size, so text keeps its
    // exact size on screen.
    const float texel = size / static_cast<float>(pixel_size);
    const auto corner = [&](float x, float y) {
        const Vec2 from_pen = region.corner + Vec2{x, -y} * region.pixels;
        // The slant grows with the height above the baseline: 20 pixels up lean 4 to the right,
        // and parts below lean left.
        return pose.toWorld(pen + (from_pen + Vec2{glyph.italic ? from_pen.y * italic_slant : 0, 0}) * texel);
    };
    Quad pixels = toPixels({corner(0, 1), corner(1, 1), corner(1, 0), corner(0, 0)});

    // A baseline on a pixel's edge keeps small text sharp.
    const float baseline = toPixels({pose.toWorld(pen)})[0].y;
    // All corners move by the same amount, so the glyph is not stretched: a baseline at 100.3
    // moves by -0.3. Turned text is left alone.
    for (Vec2& point : pixels) point.y += pose.heading.y == 0 ? std::round(baseline) - baseline : 0;
    if (isInView(pixels)) add(pixels, region, whole_picture, color);
}

void Renderer::add(const Quad& pixels, const Atlas::Region& region, const Rect& part, Color color) {
    const SDL_Color bytes = toBytes(color * style().tint);
    if (bytes.a == 0) return;
    // Blending is skipped only when both the region and the tinted colour are fully opaque.
    SDL_BlendMode blend = region.opaque && bytes.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (item_->drawable->additive) blend = SDL_BLENDMODE_ADD;
    // This must come before the two assignments, as `flush` draws the waiting corners with the old
    // texture and blend mode.
    if (region.texture != texture_ || blend != blend_) flush();
    texture_ = region.texture;
    blend_ = blend;

    const int first = static_cast<int>(vertices_.size());
    const Quad shares = quadOf({}, part);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        // The clamp keeps the corners inside the region, away from its neighbours in the atlas.
        // Texture rows run downwards, so y is turned over.
        const Vec2 uv = region.uv.min + Vec2{clamp01(shares[i].x), clamp01(1 - shares[i].y)} * region.uv.size();
        vertices_.push_back({{pixels[i].x, pixels[i].y}, bytes, {uv.x, uv.y}});
    }
    // Two triangles that share the diagonal from corner 0 to corner 2.
    for (const int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + corner);
}

void Renderer::flush() {
    // Also covers the first `add`, when there is no texture yet to set a mode on.
    if (vertices_.empty()) return;
    SDL_SetTextureBlendMode(texture_, blend_);
    SDL_RenderGeometry(&sdl_, texture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    vertices_.clear();
    indices_.clear();
}

}  // namespace ombrevale
