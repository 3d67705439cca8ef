#pragma once

#include <vector>

#include "platform/display/atlas.h"
#include "platform/drawing/painter.h"

namespace ombrevale {

/// Draws the scene through SDL, in as few batches as the draw order allows.
class Renderer final : public Painter {
public:
    explicit Renderer(SDL_Renderer& sdl) : sdl_(sdl), atlas_(sdl) {}

    /// Clears the present target, and draws the camera's view into `viewport`.
    void drawScene(const SDL_Rect& viewport, bool transparent);
    /// For when the driver has lost its textures.
    void forgetTextures() { atlas_.clear(); }

    void fill(const Quad& quad, const Sprite& sprite, Color color, const Rect& part) override;
    void write(const Glyph& glyph, const Pose& pose, Vec2 pen, float size, Color color) override;
    const TreeStyle& style() const override { return item_->style; }

private:
    Quad toPixels(const Quad& quad) const;
    bool isInView(const Quad& pixels) const;
    void add(const Quad& pixels, const Atlas::Region& region, const Rect& part, Color color);
    void flush();

    SDL_Renderer& sdl_;
    Atlas atlas_;
    DrawList draw_list_;
    const DrawList::Item* item_ = nullptr;
    Rect view_;
    Vec2 viewport_size_;
    float pixels_per_unit_ = 1;

    SDL_Texture* texture_ = nullptr;
    SDL_BlendMode blend_ = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace ombrevale
