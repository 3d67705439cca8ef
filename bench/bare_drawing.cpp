/*
 * Redraws the running scene with plain SDL calls, to give the engine's drawing something to be
 * measured against. followScene hands this object to the scene's drawables as their painter, and
 * their fill and write calls leave pixel rectangles in sprites_. present then copies the one
 * sprite texture into each of them. Construct it only once the engine's window is open, and follow
 * the scene before presenting it.
 */
#include "bare_drawing.h"

#include <stdexcept>

#include "platform/drawing/camera.h"
#include "platform/drawing/drawable.h"
#include "platform/engine.h"

namespace ombrevale {
namespace {

SDL_Renderer& rendererOfOpenWindow() {
    constexpr Uint32 most_windows = 100;
    for (Uint32 id = 1; id < most_windows; ++id) {
        if (SDL_Window* window = SDL_GetWindowFromID(id)) return *SDL_GetRenderer(window);
    }
    throw std::runtime_error("no window is open");
}

}  // namespace

BareDrawing::BareDrawing()
    : sdl_(rendererOfOpenWindow()),
      background_(load("Levels/Maps/midnight_gate", SDL_BLENDMODE_NONE)),
      sprite_(load("Particles/puff", SDL_BLENDMODE_BLEND)) {}

SdlPointer<SDL_Texture> BareDrawing::load(const std::string& picture, SDL_BlendMode blend) {
    const Bitmap bitmap = Bitmap::load(Engine::current().options().generated_folder + "/pictures/" + picture + ".png");
    SdlPointer<SDL_Texture> texture(SDL_CreateTextureFromSurface(&sdl_, viewAsSurface(bitmap).get()));
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture.get(), blend);
    return texture;
}

void BareDrawing::followScene() {
    sprites_.clear();
    DrawList draw_list;
    for (const DrawList::Item* item : draw_list.collect()) {
        // fill reads zoom, shift and tint from here, so the style must be in place before the item
        // draws.
        style_ = item->style;
        item->drawable->draw(*this);
    }
}

void BareDrawing::fill(const Quad& quad, const Sprite& /*sprite*/, Color color, const Rect& /*part*/) {
    const Rect view = Camera::view();
    // Edge lengths and the middle of the diagonal give an upright box of the quad's size; any
    // rotation is dropped.
    const Vec2 size = Vec2{distance(quad[0], quad[1]), distance(quad[0], quad[3])} * style_.zoom;
    const Rect box = Rect::around(lerp(quad[0], quad[2], 0.5f) * style_.zoom + style_.shift, size);
    const bool is_layer = size.x >= view.size().x && size.y >= view.size().y;
    if (is_layer || !box.overlaps(view) || color.a * style_.tint.a <= 0) return;

    // World y points up and screen y down, hence view.max.y - box.max.y. With a view 10 units high
    // on 1080 pixels, a unit is 108 pixels, and a box whose top lies 2 units below the view's top
    // starts at y = 216.
    const float pixels = Screen::size().y / view.size().y;
    sprites_.push_back(
        {(box.min.x - view.min.x) * pixels, (view.max.y - box.max.y) * pixels, size.x * pixels, size.y * pixels});
}

void BareDrawing::write(const Glyph& /*glyph*/, const Pose& pose, Vec2 pen, float size, Color color) {
    constexpr Vec2 typical_letter{0.55f, 0.7f};
    fill(quadOf(pose, {pen, pen + typical_letter * size}), {}, color, whole_picture);
}

void BareDrawing::present() {
    SDL_RenderClear(&sdl_);
    SDL_RenderCopy(&sdl_, background_.get(), nullptr, nullptr);
    for (const SDL_FRect& place : sprites_) SDL_RenderCopyF(&sdl_, sprite_.get(), nullptr, &place);
    SDL_RenderPresent(&sdl_);
}

}  // namespace ombrevale
