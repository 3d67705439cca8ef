#include "bare_physics.h"

#include <utility>

#include "bench.h"
#include "platform/core/time.h"
#include "platform/engine.h"
#include "platform/physics/physics_world.h"

namespace ombrevale {

BarePhysics::BarePhysics() {
    world_.SetAllowSleeping(false);
    world_.SetContactFilter(this);
}

bool BarePhysics::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    return Engine::current().physics().layersMeet(a->GetFilterData().categoryBits, b->GetFilterData().categoryBits);
}

b2Body* BarePhysics::makeTwin(b2Body& original) {
    b2BodyDef definition;
    definition.type = original.GetType();
    definition.position = original.GetPosition();
    definition.bullet = original.IsBullet();
    definition.fixedRotation = original.IsFixedRotation();
    definition.linearDamping = original.GetLinearDamping();
    definition.angularDamping = original.GetAngularDamping();
    b2Body* twin = world_.CreateBody(&definition);
    for (b2Fixture* fixture = original.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        b2FixtureDef copy;
        copy.shape = fixture->GetShape();
        copy.friction = fixture->GetFriction();
        copy.restitution = fixture->GetRestitution();
        copy.isSensor = fixture->IsSensor();
        copy.filter = fixture->GetFilterData();
        twin->CreateFixture(&copy);
    }
    return twin;
}

void BarePhysics::follow(const b2Body& original, b2Body& twin) {
    b2MassData mass{};
    original.GetMassData(&mass);
    twin.SetMassData(&mass);
    // Placing a body resets its box in the tree, which would spare the step some of its work.
    constexpr float tolerance = 0.01f;
    if (b2Distance(twin.GetPosition(), original.GetPosition()) > tolerance)
        twin.SetTransform(original.GetPosition(), original.GetAngle());
    twin.SetLinearVelocity(original.GetLinearVelocity());
    twin.SetAngularVelocity(original.GetAngularVelocity());
}

double BarePhysics::timeStep() {
    auto unmatched = std::exchange(twins_, {});
    for (b2Body* body = Engine::current().physics().solver().GetBodyList(); body; body = body->GetNext()) {
        if (!body->IsEnabled()) continue;
        const auto known = unmatched.extract(body);
        follow(*body, *(twins_[body] = known ? known.mapped() : makeTwin(*body)));
    }
    for (const auto& [gone, twin] : unmatched) world_.DestroyBody(twin);

    return secondsOf<ProcessorClock>([this] {
        world_.Step(Time::fixed_step, PhysicsWorld::velocity_iterations, PhysicsWorld::position_iterations);
    });
}

}  // namespace ombrevale
