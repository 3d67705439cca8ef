/*
 * Turns a walking monster's velocity into a facing for its animators and its HitMe. Each frame
 * update has followVelocity apply the rule of the animation type, which stores the facing in
 * input. The animators are written only when input changed or the component was enabled anew.
 */
#include "monsters/visuals/enemy_animator.h"

#include "monsters/hit_me.h"
#include "platform/core/time.h"
#include "platform/drawing/animator.h"
#include "platform/physics/rigid_body.h"

namespace ombrevale {

void EnemyAnimator::setAnimationType(AnimationType new_type) {
    type = new_type;
    hold_.restart();
    // With None update puts itself to sleep, so any other type has to wake it here.
    if (type != AnimationType::None) wakeFrameStep();
}

void EnemyAnimator::update() {
    // A flier has no pictures to face, and a monster carries many parts that cost a step each.
    if (type == AnimationType::None) return sleepFrameStep();
    if (Time::scale() == 0) return;
    // The body lies far from its parts in memory, so its velocity is fetched once.
    const Vec2 velocity = my_rigidbody->velocity();
    // Squares are compared, which spares a root. A standing monster keeps its last facing.
    if (velocity.lengthSquared() <= walking_speed * walking_speed) return;

    const Vec2 before = input;
    if (followVelocity(velocity) && my_hitme) my_hitme->setVisualsDirection(input);
    if (shown_ && input == before) return;
    for (Animator* animator : animators) {
        animator->setBool("isWalking", true);
        animator->setFloat("x", input.x);
        animator->setFloat("y", input.y);
    }
    shown_ = true;
}

bool EnemyAnimator::followVelocity(Vec2 velocity) {
    switch (type) {
        case AnimationType::Animate_Sprite_4Dir: return set4Dir(velocity);
        case AnimationType::Animate_Vehicle_4Dir: return setVehicle4Dir(velocity);
        case AnimationType::Animate_Sprite_8Dir: return set8Dir(velocity);
        // Types without a rule leave input as it was, yet the animators are still told once that
        // the monster walks.
        default: return false;
    }
}

bool EnemyAnimator::set4Dir(Vec2 velocity) {
    return changeDirection(nearestOfFour(velocity, false));
}

bool EnemyAnimator::setVehicle4Dir(Vec2 velocity) {
    return changeDirection(nearestOfFour(velocity, true));
}

bool EnemyAnimator::set8Dir(Vec2 velocity) {
    input = nearestOfEight(velocity);
    return true;
}

bool EnemyAnimator::changeDirection(Vec2 direction) {
    // Until the new direction has held long enough, input keeps the old one.
    if (!hold_.holds(direction)) return false;
    input = direction;
    return true;
}

}  // namespace ombrevale
