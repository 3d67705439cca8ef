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
    void draw(Painter& painter) override;

private:
    friend class Animator;

    Ref<Animator> animator_;

    DESCRIBE_FIELDS(SpriteRenderer, (Drawable), sprite, flip_x, flip_y, upright)
};

}  // namespace ombrevale
