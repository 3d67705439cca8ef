#pragma once

#include "monsters/abilities/distractor_object.h"

namespace ombrevale {

class Body;
class RigidBody;
class SpriteRenderer;

/// Soaks up a few shots: thrown among the monsters, or raised around one as its shield.
class Decoy final : public DistractorObject {
public:
    float lives = 1;
    float current_lives = 0;
    float lifespan = 5;
    Ref<RigidBody> my_rigidbody;  ///< A shield has none.
    Ref<SpriteRenderer> sprite;

    /// Renews it. A shield keeps shots from `body` until it falls.
    void Init(DistractorType kind, Body* body);
    void Die();
    bool shields(const Body* body) const { return body && my_body == body; }

private:
    void onEnable() override { renew(); }
    void onDisable() override;
    void update() override;
    void onCollisionEnter(const Contact& contact) override;
    void renew();

    float TIME = 0;
    Ref<Body> my_body;

    DESCRIBE_FIELDS(Decoy, (), lives, lifespan, my_rigidbody, sprite)
};

}  // namespace ombrevale
