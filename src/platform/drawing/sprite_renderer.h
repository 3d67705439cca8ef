#pragma once

#include "platform/drawing/drawable.h"
#include "platform/drawing/sprite.h"

namespace ombrevale {

class Animator;

/// Draws a picture at its own size, with its pivot on the object.
class SpriteRenderer final : public Drawable {
public:
    Sprite sprite;
    bool flip_x = false;
    bool flip_y = false;
    bool upright = false;  ///< Ignores the object's rotation.

    /// Whether any of it is inside the camera's view; the same with and without a display.
    bool isInView() const;
    /// Where what shows of its picture lies in the world (`Sprite::visiblePart`), as it stands, before any animation.
    Rect visibleRect() const;
    void draw(Painter& painter) override;

private:
    friend class Animator;

    Ref<Animator> animator_;

    DESCRIBE_FIELDS(SpriteRenderer, (Drawable), sprite, flip_x, flip_y, upright)
};

}  // namespace ombrevale
