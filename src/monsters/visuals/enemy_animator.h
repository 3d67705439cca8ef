#pragma once

#include <vector>

#include "monsters/visuals/facing.h"
#include "platform/scene/component.h"

namespace ombrevale {

class Animator;
class HitMe;
class RigidBody;

/// Faces a monster the way it walks, through its animators' parameters "isWalking", "x" and "y".
class EnemyAnimator final : public Component {
public:
    /// Change it through `setAnimationType`: with `None` it sleeps.
    AnimationType type = AnimationType::Animate_Sprite_4Dir;
    Ref<RigidBody> my_rigidbody;
    // `animators` and `my_hitme` are declared at the end: only a change of direction reads them.

    Vec2 getCurrentDir() const { return input; }
    void setAnimationType(AnimationType new_type);

private:
    void onEnable() override { shown_ = false; }
    void update() override;

    // Each answers whether there is a direction to show.
    bool followVelocity(Vec2 velocity);
    bool set4Dir(Vec2 velocity);
    bool setVehicle4Dir(Vec2 velocity);
    bool set8Dir(Vec2 velocity);
    bool changeDirection(Vec2 direction);

    Vec2 input{1, 0};
    DirectionHold hold_;
    bool shown_ = false;  ///< The animators know `input`.

public:
    std::vector<Ref<Animator>> animators;
    Ref<HitMe> my_hitme;

private:
    DESCRIBE_FIELDS(EnemyAnimator, (), type, animators, my_hitme, my_rigidbody)
};

}  // namespace ombrevale
