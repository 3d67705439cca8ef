/*
 * Feeds a body's settings, speeds and pushes to a solver body that exists from its first use until
 * deactivation or destruction. solverBody() makes it on demand, for a step, a collider or a push,
 * and settings made before then wait in the fields. Mass is set by hand through applyMass(), since
 * the fixtures have no density.
 */
#include "platform/physics/rigid_body.h"

#include <utility>

#include "platform/drawing/draw_list.h"
#include "platform/engine.h"
#include "platform/physics/box2d.h"
#include "platform/physics/physics_world.h"

namespace ombrevale {
namespace {

constexpr float lightest_mass = 1e-4f;

PhysicsWorld& physics() {
    return Engine::current().physics();
}

/// The moment of inertia of one unit of mass spread over the body's first solid shape.
float unitInertia(const b2Body& body) {
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        b2MassData shape{};
        // The moment is taken about the body's origin, so a shape off the centre counts with its
        // offset.
        fixture->GetShape()->ComputeMass(&shape, 1);
        if (!fixture->IsSensor() && shape.mass > 0) return shape.I / shape.mass;
    }
    return 1;
}

}  // namespace

RigidBody::~RigidBody() {
    physics().remove(*this);
    dropBody();
}

void RigidBody::dropBody() {
    // Fixtures go one by one through dropFixture(), so that each collider forgets its pointer
    // before DestroyBody() frees the body.
    if (!body_) return;
    while (b2Fixture* fixture = body_->GetFixtureList()) physics().dropFixture(PhysicsWorld::colliderOf(*fixture));
    physics().solver().DestroyBody(std::exchange(body_, nullptr));
}

b2Body& RigidBody::solverBody() {
    if (!body_) {
        b2BodyDef definition;
        definition.type = kinematic ? b2_kinematicBody : b2_dynamicBody;
        definition.linearDamping = std::max(0.0f, linear_drag);
        definition.angularDamping = std::max(0.0f, angular_drag);
        definition.fixedRotation = fixed_rotation;
        definition.bullet = bullet;
        definition.enabled = false;  // Until the next step has put it in its place.
        body_ = physics().solver().CreateBody(&definition);
        applyMass();
    }
    return *body_;
}

void RigidBody::applyMass() {
    if (!body_) return;
    // The solver takes a mass of 0 or less as 1, so the smallest mass is set instead.
    const float mass = std::max(lightest_mass, solverSafe(mass_value));
    // A centred circle of radius 2 has 0.5 * 2 * 2 = 2 per unit of mass, so a mass of 3 gives an
    // inertia of 6.
    const b2MassData data{mass, b2Vec2_zero, mass * unitInertia(*body_)};
    body_->SetMassData(&data);
}

void RigidBody::onEnable() {
    physics().add(*this);
}

// The solver walks every body it has at each step, switched off or not, so a pooled one would cost it a look for
// nothing; and a body made afresh starts at rest.
void RigidBody::onDisable() {
    physics().remove(*this);
    dropBody();
}

void RigidBody::styleTree(TreeStyle& style) const {
    // Draws the object back along its last move: at a step share of 0.25, a move of (4, 0) shifts
    // it by (-3, 0).
    style.shift -= physics().lastMove(*this) * (1 - Engine::current().stepShare());
}

void RigidBody::setMass(float value) {
    mass_value = value;
    applyMass();
}

void RigidBody::setDrag(float value) {
    linear_drag = value;
    if (body_) body_->SetLinearDamping(std::max(0.0f, value));
}

void RigidBody::setAngularDrag(float value) {
    angular_drag = value;
    if (body_) body_->SetAngularDamping(std::max(0.0f, value));
}

Vec2 RigidBody::velocity() const {
    return body_ ? fromSolver(body_->GetLinearVelocity()) : Vec2{};
}

void RigidBody::setVelocity(Vec2 velocity) {
    // Makes the solver body if needed, so a speed set before the first step counts; for an
    // inactive object that would leave a body that no step places.
    if (object().activeInHierarchy()) solverBody().SetLinearVelocity(toSolver(velocity));
}

float RigidBody::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * degrees_per_radian : 0;
}

void RigidBody::setAngularVelocity(float degrees_per_second) {
    if (object().activeInHierarchy())
        solverBody().SetAngularVelocity(solverSafe(degrees_per_second * radians_per_degree));
}

void RigidBody::addForce(Vec2 force) {
    if (object().activeInHierarchy()) solverBody().ApplyForceToCenter(toSolver(force), true);
}

void RigidBody::addImpulse(Vec2 impulse) {
    if (object().activeInHierarchy()) solverBody().ApplyLinearImpulseToCenter(toSolver(impulse), true);
}

}  // namespace ombrevale
