/*
 * Reports a collider's life to the physics world and tests points against its shape. Enabling,
 * disabling and layer changes go to PhysicsWorld, which makes the solver's fixture only in a step,
 * so the code here must work while there is none. The point tests need no fixture: they use the
 * object's current pose and the public fields.
 */
#include "platform/physics/collider.h"

#include "platform/data/fields.h"
#include "platform/data/resources.h"
#include "platform/engine.h"
#include "platform/physics/box2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"

namespace ombrevale {

PhysicsMaterial PhysicsMaterial::find(std::string_view path) {
    const std::string file = std::string("materials/").append(path);
    if (!Resources::exists(file)) return {};
    const Json& json = Resources::json(file);
    return {std::string(path), json.at("friction").asFloat(), json.at("bounciness").asFloat()};
}

Collider::~Collider() {
    Engine::current().physics().remove(*this);
}

void Collider::setMaterial(PhysicsMaterial value) {
    material = std::move(value);
    // Without a fixture the value just waits in the field, where makeFixture() reads it.
    if (!fixture_) return;
    fixture_->SetFriction(material.friction);
    fixture_->SetRestitution(material.bounciness);
}

Ref<RigidBody> Collider::body() const {
    return body_ ? body_ : object().getInParents<RigidBody>();
}

void Collider::onEnable() {
    Engine::current().physics().add(*this);
}

void Collider::onDisable() {
    Engine::current().physics().remove(*this);
}

void Collider::onLayerChanged() {
    Engine::current().physics().refilter(*this);
}

bool CircleCollider::contains(Vec2 world_point) const {
    const Pose& pose = object().pose();
    // The larger axis counts, as in fitShape(): a radius of 0.5 at scale (2, -3) reaches 1.5.
    return distance(pose.toWorld(offset), world_point) <=
           radius * std::max(std::abs(pose.scale.x), std::abs(pose.scale.y));
}

bool BoxCollider::contains(Vec2 world_point) const {
    const Pose& pose = object().pose();
    return pose.scale.x * pose.scale.y != 0 && Rect::around(offset, size).contains(pose.toLocal(world_point));
}

}  // namespace ombrevale
