/*
 * Swaps a sprite when its facing changes, and fades its alpha in small timed steps.
 */
#include "controls/visuals/sprite_anim.h"

#include "platform/drawing/sprite_renderer.h"

namespace ombrevale {

Sprite MySpriteSheet::getSprite(SpriteDir dir) const {
    switch (dir) {
        case SpriteDir::Up: return up;
        case SpriteDir::Down: return down;
        case SpriteDir::Left: return left;
        case SpriteDir::Right: return right;
    }
    return {};
}

void SpriteAnim::setDirection(SpriteDir new_dir) {
    if (std::exchange(dir, new_dir) != new_dir) sprite->sprite = spritesheet.getSprite(dir);
}

void SpriteAnim::startFade(float from, float to) {
    // An older fade left running would change the same alpha as the new one.
    stopAllRoutines();
    startRoutine(fade(from, to));
}

Routine SpriteAnim::fade(float from, float to) {
    sprite->color.a = from;
    // With a `total_time` of 0.1 and a `time_step` of 0.01, each step changes alpha by 0.1, so a
    // full fade takes about ten.
    const float step = (from < to ? time_step : -time_step) / total_time;
    float remaining = std::abs(to - from) * total_time;
    while (remaining > 0) {
        co_await WaitForSeconds{time_step};
        sprite->color.a += step;
        remaining -= time_step;
    }
}

}  // namespace ombrevale
