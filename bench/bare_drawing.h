#pragma once

#include <vector>

#include "platform/display/sdl.h"
#include "platform/drawing/painter.h"

namespace ombrevale {

/// The yardstick: SDL with nothing around it, copying one background and some sprites into the engine's own window.
class BareDrawing final : private Painter {
public:
    BareDrawing();

    /// Takes a sprite for each picture, particle and character that the scene shows now, at the same place and size.
    /// It takes none for a layer over the whole map: one background stands for all of those.
    void followScene();
    void present();
    int spriteCount() const { return static_cast<int>(sprites_.size()); }

private:
    void fill(const Quad& quad, const Sprite& sprite, Color color, const Rect& part) override;
    void write(const Glyph& glyph, const Pose& pose, Vec2 pen, float size, Color color) override;
    const TreeStyle& style() const override { return style_; }
    SdlPointer<SDL_Texture> load(const std::string& picture, SDL_BlendMode blend);

    SDL_Renderer& sdl_;
    SdlPointer<SDL_Texture> background_;
    SdlPointer<SDL_Texture> sprite_;
    std::vector<SDL_FRect> sprites_;
    TreeStyle style_;
};

}  // namespace ombrevale
