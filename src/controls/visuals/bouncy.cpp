/*
 * Raises a collider's bounciness, holds it for the lifetime, then lowers it frame by frame to zero
 * and drops the reference, so that `update` idles until the next `Init`.
 */
#include "controls/visuals/bouncy.h"

#include <algorithm>

#include "platform/core/time.h"
#include "platform/physics/collider.h"

namespace ombrevale {

void Bouncy::Init(Collider& collider, float strength, float seconds) {
    constexpr float least_bounce = 0.6f;
    my_collider = &collider;
    lifetime = seconds;
    my_time = 0;
    setBounciness(strength / 10 + least_bounce);
}

void Bouncy::update() {
    if (!my_collider) return;
    my_time += Time::delta();
    if (my_time <= lifetime) return;

    // A bounciness of 1 dies away in half the lifetime; a zero lifetime skips the division.
    const float left = lifetime > 0 ? my_collider->getMaterial().bounciness - 2 * Time::delta() / lifetime : 0;
    setBounciness(std::max(left, 0.0f));
    if (left <= 0) my_collider = nullptr;
}

void Bouncy::setBounciness(float bounciness) {
    PhysicsMaterial material = my_collider->getMaterial();
    material.bounciness = bounciness;
    my_collider->setMaterial(std::move(material));
}

}  // namespace ombrevale
