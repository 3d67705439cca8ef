/*
 * Places a sprite by its object's pose, mirrored as the flips ask, and lets an enabled animator
 * replace the picture and move, stretch or turn it for the frame. The view test and the visible
 * rectangle use the sprite itself and leave the animator out.
 */
#include "platform/drawing/sprite_renderer.h"

#include "platform/drawing/animator.h"
#include "platform/drawing/camera.h"
#include "platform/drawing/painter.h"

namespace ombrevale {

bool SpriteRenderer::isInView() const {
    const Vec2 size = sprite.size() * object().worldScale().xy();
    return activeAndEnabled() &&
           Camera::view().overlaps(Rect::around(position2D(), {std::abs(size.x), std::abs(size.y)}));
}

Rect SpriteRenderer::visibleRect() const {
    if (!sprite) return Rect::around(position2D(), {});
    const Vec2 size = sprite.size() * object().worldScale().xy() * Vec2{flip_x ? -1.0f : 1.0f, flip_y ? -1.0f : 1.0f};
    return sprite.visibleRect(position2D(), size, sprite.picture()->pivot);
}

void SpriteRenderer::draw(Painter& painter) {
    const Animator::Frame frame = animator_ && animator_->activeAndEnabled() ? animator_->frame() : Animator::Frame{};
    const Sprite& shown = frame.sprite ? *frame.sprite : sprite;
    if (!shown) return;

    Pose pose = object().pose();
    if (upright) pose.heading = {1, 0};
    pose.scale *= Vec3{flip_x ? -1.0f : 1.0f, flip_y ? -1.0f : 1.0f, 1};
    // The offset is applied after the flips and before the frame's own scale and rotation, so it
    // is mirrored with the picture but neither stretched nor turned by the frame.
    pose.position = {pose.toWorld(frame.offset), 0};
    pose.scale *= Vec3{frame.scale, 1};
    if (frame.rotation != 0) pose.heading = pose.heading.rotated(frame.rotation);
    painter.place(shown, pose, color);
}

}  // namespace ombrevale
