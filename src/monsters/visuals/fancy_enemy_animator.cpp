/*
 * Faces a monster by fading from one picture of each sprite group to another. update rounds the
 * velocity to a direction, changeDirection passes it on once it has held and differs from the
 * last, and swapPictures turns the hidden pictures that way and starts a fadeStuff routine per
 * group. current_sprite is shared by all groups and names the picture that is shown or coming.
 */
#include "monsters/visuals/fancy_enemy_animator.h"

#include "flow/util/get.h"
#include "flow/util/show.h"
#include "monsters/hit_me.h"
#include "platform/core/time.h"
#include "platform/drawing/sprite_renderer.h"
#include "platform/physics/rigid_body.h"

namespace ombrevale {

namespace {

/// Less than a fade, so that the monster is never see-through.
constexpr float fade_head_start = 0.07f;

SpriteDir toSpriteDir(Vec2 direction) {
    if (direction.x != 0) return direction.x > 0 ? SpriteDir::Right : SpriteDir::Left;
    return direction.y > 0 ? SpriteDir::Up : SpriteDir::Down;
}

}  // namespace

Vec2 FancyEnemyAnimator::getCurrentDir() const {
    return Get::getDirVector(input_dir);
}

void FancyEnemyAnimator::setAnimationType(AnimationType new_type) {
    type = new_type;
    hold_.restart();
}

void FancyEnemyAnimator::update() {
    if (Time::scale() == 0 || my_rigidbody->velocity().lengthSquared() <= walking_speed * walking_speed) return;
    if (type == AnimationType::Animate_Sprite_4Dir && set4Dir()) swapPictures();
    if (type == AnimationType::Animate_Vehicle_4Dir && setVehicle4Dir()) swapPictures();
}

bool FancyEnemyAnimator::set4Dir() {
    return changeDirection(toSpriteDir(nearestOfFour(my_rigidbody->velocity(), false)));
}

bool FancyEnemyAnimator::setVehicle4Dir() {
    return changeDirection(toSpriteDir(nearestOfFour(my_rigidbody->velocity(), true)));
}

bool FancyEnemyAnimator::changeDirection(SpriteDir dir) {
    if (!hold_.holds(Get::getDirVector(dir))) return false;
    if (my_hitme) my_hitme->setVisualsDirection(Get::getDirVector(dir));
    // True only on the frame the direction changes, so a direction that goes on holding does not
    // start the fade again.
    return std::exchange(input_dir, dir) != dir;
}

void FancyEnemyAnimator::onDisable() {
    // A death in mid-fade would leave the next life half transparent.
    for (const SpriteGroup& group : sprites) {
        // In mid-fade current_sprite already names the coming picture, so that one ends up opaque
        // and the leaving one clear.
        Show::SetAlpha(group.sprites.at(current_sprite)->sprite, 1);
        Show::SetAlpha(group.sprites.at(getOtherSprite())->sprite, 0);
    }
}

void FancyEnemyAnimator::swapPictures() {
    for (const SpriteGroup& group : sprites) {
        const Ref<SpriteAnim> coming = group.sprites.at(getOtherSprite());
        coming->setDirection(input_dir);
        startRoutine(fadeStuff(group.sprites.at(current_sprite), coming));
    }
    // Flipped only after the loop, as every group must read the same old number. The routines hold
    // their own references to both pictures, so the flip does not disturb a fade that still waits.
    current_sprite = getOtherSprite();
}

Routine FancyEnemyAnimator::fadeStuff(Ref<SpriteAnim> leaving, Ref<SpriteAnim> coming) {
    coming->fadeIn();
    co_await WaitForSeconds{fade_head_start};
    leaving->fadeOut();
}

}  // namespace ombrevale
