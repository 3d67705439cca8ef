#pragma once

#include <vector>

#include "controls/sprite_dir.h"
#include "platform/drawing/sprite.h"
#include "platform/scene/component.h"

namespace ombrevale {

class SpriteRenderer;

/// A picture for each facing.
struct MySpriteSheet {
    Sprite up;
    Sprite down;
    Sprite left;
    Sprite right;

    Sprite getSprite(SpriteDir dir) const;

    DESCRIBE_FIELDS(MySpriteSheet, (), up, down, left, right)
};

/// One part of a monster's picture, which turns with the monster and fades in and out.
class SpriteAnim final : public Component {
public:
    Ref<SpriteRenderer> sprite;
    SpriteDir dir = SpriteDir::Up;
    float total_time = 0.1f;
    float time_step = 0.01f;
    MySpriteSheet spritesheet;

    void setDirection(SpriteDir new_dir);
    void fadeIn() { startFade(0, 1); }
    void fadeOut() { startFade(1, 0); }

private:
    void startFade(float from, float to);
    Routine fade(float from, float to);

    DESCRIBE_FIELDS(SpriteAnim, (), sprite, dir, total_time, time_step, spritesheet)
};

/// The parts that are shown together.
struct SpriteGroup {
    std::vector<Ref<SpriteAnim>> sprites;

    DESCRIBE_FIELDS(SpriteGroup, (), sprites)
};

}  // namespace ombrevale
