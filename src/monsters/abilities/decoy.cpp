/*
 * Counts down hits and time, then returns the object to its pool. A shield marks its body inactive
 * in `Init`, and `onDisable` undoes that, so the body is released however the shield is switched
 * off.
 */
#include "monsters/abilities/decoy.h"

#include "flow/util/get.h"
#include "flow/zoo.h"
#include "monsters/body.h"
#include "platform/core/time.h"
#include "platform/drawing/sprite_renderer.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"

namespace ombrevale {

namespace {

constexpr float slide_kept_per_frame = 0.99f;

bool isShot(int layer) {
    return layer == Get::regularProjectileLayer || layer == Get::flyingProjectileLayer || layer == Get::totemArrowLayer;
}

}  // namespace

void Decoy::Init(DistractorType kind, Body* body) {
    my_body = kind == DistractorType::Shield ? body : nullptr;
    if (my_body) my_body->AmActive(false);
    renew();
}

void Decoy::renew() {
    current_lives = lives;
    TIME = 0;
    sprite->color.a = 1;
}

void Decoy::Die() {
    // Left among the monsters, even inactive, it would keep the field from ever being clear.
    Zoo::Instance->returnObject(&object(), true);
}

void Decoy::onDisable() {
    if (my_body) my_body->AmActive(true);
    my_body = nullptr;
}

void Decoy::update() {
    TIME += Time::delta();
    if (current_lives <= 0 || TIME > lifespan) {
        Die();
    } else if (my_rigidbody) {
        // Applied once per update, whatever the frame's length: after 60 updates about 55% of the
        // speed is left.
        my_rigidbody->setVelocity(my_rigidbody->velocity() * slide_kept_per_frame);
    }
}

void Decoy::onCollisionEnter(const Contact& contact) {
    if (!isShot(contact.other.object().layer())) return;
    // The next `update` notices that no lives are left and calls `Die`.
    --current_lives;
    // One hit on 4 lives gives an alpha of 0.75.
    sprite->color.a = current_lives / lives;
}

}  // namespace ombrevale
