#include "bare_physics.h"

#include <algorithm>
#include <ranges>
#include <vector>

#include "bench.h"
#include "platform/core/time.h"
#include "platform/engine.h"
#include "platform/physics/physics_world.h"

namespace ombrevale {
namespace {

// Box2D keeps a body's pending force to itself. An explicit instantiation may name a private member, which makes this
// the one standard way to read it from the library as it is.
b2Vec2 b2Body::*forceMember();

template <b2Vec2 b2Body::*Member>
struct RevealForce {
    friend b2Vec2 b2Body::*forceMember() { return Member; }
};

template struct RevealForce<&b2Body::m_force>;

}  // namespace

BarePhysics::BarePhysics() {
    world_.SetAllowSleeping(false);
    world_.SetContactFilter(this);
}

bool BarePhysics::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    return Engine::current().physics().layersMeet(a->GetFilterData().categoryBits, b->GetFilterData().categoryBits);
}

namespace {

bool sameShape(const b2Shape& a, const b2Shape& b) {
    if (a.GetType() != b.GetType() || a.m_radius != b.m_radius) return false;
    if (a.GetType() == b2Shape::e_circle) {
        return static_cast<const b2CircleShape&>(a).m_p == static_cast<const b2CircleShape&>(b).m_p;
    }
    if (a.GetType() != b2Shape::e_polygon) return true;
    const auto& one = static_cast<const b2PolygonShape&>(a);
    const auto& other = static_cast<const b2PolygonShape&>(b);
    return one.m_count == other.m_count && std::equal(one.m_vertices, one.m_vertices + one.m_count, other.m_vertices,
                                                      [](b2Vec2 p, b2Vec2 q) { return p == q; });
}

/// The game adds colliders to a body after it is made, and reshapes them in place; and the solver hands a gone
/// body's memory to the next one made.
bool sameMake(const b2Body& original, const b2Body& twin) {
    if (original.GetType() != twin.GetType() || original.IsBullet() != twin.IsBullet() ||
        original.IsFixedRotation() != twin.IsFixedRotation() ||
        original.GetLinearDamping() != twin.GetLinearDamping() ||
        original.GetAngularDamping() != twin.GetAngularDamping())
        return false;
    const b2Fixture* mine = original.GetFixtureList();
    const b2Fixture* copy = twin.GetFixtureList();
    for (; mine && copy; mine = mine->GetNext(), copy = copy->GetNext()) {
        if (mine->IsSensor() != copy->IsSensor() || !sameShape(*mine->GetShape(), *copy->GetShape())) return false;
        const b2Filter a = mine->GetFilterData();
        const b2Filter b = copy->GetFilterData();
        if (a.categoryBits != b.categoryBits || a.maskBits != b.maskBits || a.groupIndex != b.groupIndex) return false;
    }
    return !mine && !copy;
}

}  // namespace

b2Body* BarePhysics::makeTwin(b2Body& original) {
    b2BodyDef definition;
    definition.type = original.GetType();
    definition.position = original.GetPosition();
    definition.angle = original.GetAngle();
    definition.bullet = original.IsBullet();
    definition.fixedRotation = original.IsFixedRotation();
    definition.linearDamping = original.GetLinearDamping();
    definition.angularDamping = original.GetAngularDamping();
    b2Body* twin = world_.CreateBody(&definition);
    // A new fixture goes to the front of its body's list: made back to front, the twin's list reads as the original's.
    std::vector<const b2Fixture*> fixtures;
    for (const b2Fixture* fixture = original.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        fixtures.push_back(fixture);
    }
    for (const b2Fixture* fixture : fixtures | std::views::reverse) {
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
    // The solver clears the forces at the end of each step, so the twin's are gone.
    const b2Vec2 force = original.*forceMember();
    if (force != b2Vec2_zero) twin.ApplyForceToCenter(force, true);
}

double BarePhysics::timeStep() {
    ++steps_;
    for (b2Body* body = Engine::current().physics().solver().GetBodyList(); body; body = body->GetNext()) {
        if (!body->IsEnabled()) continue;
        auto [entry, made] = twins_.try_emplace(body);
        Twin& twin = entry->second;
        if (!made && !sameMake(*body, *twin.body)) {
            world_.DestroyBody(twin.body);
            made = true;
        }
        if (made) twin.body = makeTwin(*body);
        twin.seen = steps_;
        follow(*body, *twin.body);
    }
    for (auto entry = twins_.begin(); entry != twins_.end();) {
        if (entry->second.seen == steps_) {
            ++entry;
            continue;
        }
        world_.DestroyBody(entry->second.body);
        entry = twins_.erase(entry);
    }

    return secondsOf<ProcessorClock>([this] {
        world_.Step(Time::fixed_step, PhysicsWorld::velocity_iterations, PhysicsWorld::position_iterations);
    });
}

}  // namespace ombrevale
