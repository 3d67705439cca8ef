#pragma once

#include <vector>

#include "controls/visuals/sprite_anim.h"
#include "monsters/visuals/facing.h"

namespace ombrevale {

class HitMe;
class RigidBody;

/// Faces a monster the way it walks by cross-fading between two sets of pictures.
class FancyEnemyAnimator final : public Component {
public:
    AnimationType type = AnimationType::Animate_Sprite_4Dir;
    Ref<HitMe> my_hitme;
    Ref<RigidBody> my_rigidbody;
    SpriteDir input_dir = SpriteDir::Up;
    std::vector<SpriteGroup> sprites;  ///< Two pictures to a group.
    int current_sprite = 0;

    Vec2 getCurrentDir() const;
    int getOtherSprite() const { return current_sprite == 0 ? 1 : 0; }
    void setAnimationType(AnimationType new_type);

private:
    void update() override;
    void onDisable() override;

    // Each answers whether the direction shown has changed.
    bool set4Dir();
    bool setVehicle4Dir();
    bool changeDirection(SpriteDir dir);

    void swapPictures();
    Routine fadeStuff(Ref<SpriteAnim> leaving, Ref<SpriteAnim> coming);

    DirectionHold hold_;

    DESCRIBE_FIELDS(FancyEnemyAnimator, (), type, my_hitme, my_rigidbody, input_dir, sprites, current_sprite)
};

}  // namespace ombrevale
