#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace ombrevale {

class Animator;
class Toy;

/// Tells a tower's animators which branch of skills it follows and when it fires.
class TowerAnimator final : public Component {
public:
    std::vector<Ref<Animator>> animators;
    Ref<Toy> my_toy;
    bool idleAction = false;  ///< Fidget every few seconds.

    void setType();
    /// Plays the animation of one shot.
    void setFiringz();

private:
    void onEnable() override;
    void update() override;
    void onDisable() override;

    void setFiring(bool firing);
    Routine _idleAction(float timer);

    bool isFiring = false;

    DESCRIBE_FIELDS(TowerAnimator, (), animators, my_toy, idleAction)
};

}  // namespace ombrevale
