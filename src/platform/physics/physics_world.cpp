/*
 * Carries poses and shapes from the scene to a Box2D world, solves, and carries the results back.
 * A step sends bodies, then shapes, runs the solver, reads positions back and only then delivers
 * the contacts that the listener queued, so handlers run outside the solve, during which the
 * solver forbids changes. Bodies and colliders sit in unordered lists and know their own index, so
 * they leave without a search.
 */
#include "platform/physics/physics_world.h"

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/data/fields.h"
#include "platform/data/resources.h"
#include "platform/physics/box2d.h"
#include "platform/physics/rigid_body.h"

namespace ombrevale {
namespace {

// Keeps the area of a box above zero, as the solver's mass computation asserts.
constexpr float smallest_half_size = 0.01f;

/// The solver's own filter has 16 bits, too few for a mask, so it just carries the layer's number.
b2Filter filterFor(const Collider& collider) {
    b2Filter filter;
    filter.categoryBits = static_cast<std::uint16_t>(collider.object().layer());
    return filter;
}

/// Whether two poses have the same place in x and y and the same turn, bit for bit, since every body asks at every
/// step. A zero that changes its sign only places the body again.
bool samePlace(const Pose& a, const Pose& b) {
    return sameBits(a.position.xy(), b.position.xy()) && sameBits(a.rotation, b.rotation);
}

void place(b2Body& body, const Pose& pose) {
    body.SetTransform(toSolver(pose.position.xy()), solverSafe(pose.rotation * radians_per_degree));
}

}  // namespace

// The filter comes first: the solver asks it about every pair of boxes that meet, far more often than contacts begin
// or end, and the first base is called without the adjusting thunk of the second.
class PhysicsWorld::Listener final : public b2ContactFilter, public b2ContactListener {
public:
    explicit Listener(PhysicsWorld& world) : world_(world) {}

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return world_.layersMeet(a->GetFilterData().categoryBits, b->GetFilterData().categoryBits);
    }
    void BeginContact(b2Contact* contact) override { queue(*contact, true); }
    void EndContact(b2Contact* contact) override { queue(*contact, false); }

private:
    static Side sideOf(b2Fixture& fixture) {
        Collider& collider = colliderOf(fixture);
        // deliver() compares this life with the object's current one and drops the contact if they
        // differ.
        return {&collider, collider.object().life()};
    }

    void queue(b2Contact& contact, bool began) {
        b2Fixture& a = *contact.GetFixtureA();
        b2Fixture& b = *contact.GetFixtureB();
        b2WorldManifold manifold;
        // A contact without points, as with a sensor, leaves the manifold as it was, so the
        // position of b's body serves as the point.
        manifold.points[0] = b.GetBody()->GetPosition();
        contact.GetWorldManifold(&manifold);
        world_.queued_.push_back(
            {sideOf(a), sideOf(b), fromSolver(manifold.points[0]), began, a.IsSensor() || b.IsSensor()});
    }

    PhysicsWorld& world_;
};

PhysicsWorld::PhysicsWorld()
    : listener_(std::make_unique<Listener>(*this)), solver_(std::make_unique<b2World>(b2Vec2_zero)) {
    solver_->SetAllowSleeping(false);
    solver_->SetContactListener(listener_.get());
    solver_->SetContactFilter(listener_.get());
    guarded("Bad physics settings", [this] { readLayerMatrix(); });
}

// Defined here, where Listener and b2World are complete, as the unique pointers need. listener_ is
// declared before solver_, so the solver is destroyed first and doesn't outlive the listener it
// points to.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::readLayerMatrix() {
    for (const Json& pair : Resources::json("settings/physics").at("meet").items()) {
        const auto [a, b] = fromJson<std::array<int, 2>>(pair);
        if (std::min(a, b) < 0 || std::max(a, b) >= Physics::layer_count) pair.fail("there is no such layer");
        // Both directions are set, so the order within a pair doesn't matter: [2, 5] sets bit 5
        // for layer 2 and bit 2 for layer 5.
        meets_[a] |= 1U << b;
        meets_[b] |= 1U << a;
    }
}

Collider& PhysicsWorld::colliderOf(b2Fixture& fixture) {
    return *std::bit_cast<Collider*>(fixture.GetUserData().pointer);
}

void PhysicsWorld::step() {
    // takePose() uses the solver body that sendPose() looks up, so nothing may add to bodies_
    // between the two loops, before_solve_ included.
    for (Moving& moving : bodies_) sendPose(moving);
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        if (!idle_[i]) sendShape(*colliders_[i]);
    }
    if (before_solve_) before_solve_();
    solver_->Step(Time::fixed_step, velocity_iterations, position_iterations);
    for (Moving& moving : bodies_) takePose(moving);

    // A handler that switches something off ends further contacts; those wait for the next step.
    std::swap(queued_, delivering_);
    for (const QueuedContact& contact : delivering_) {
        deliver(contact, contact.a, contact.b);
        deliver(contact, contact.b, contact.a);
    }
    delivering_.clear();
}

void PhysicsWorld::sendPose(Moving& moving) {
    if (!moving.solved) moving.solved = &moving.body->solverBody();
    b2Body& solved = *moving.solved;
    const Pose& pose = moving.object->pose();
    // A new body is still disabled, so it is placed even if its pose equals the default one in
    // synced. Placing comes before enabling, because enabling makes the broad-phase proxies from
    // the current transform.
    if (!solved.IsEnabled() || !samePlace(pose, moving.synced)) {
        place(solved, pose);
        solved.SetEnabled(true);
        solved.SetAwake(true);
        moving.synced = pose;
    }
}

void PhysicsWorld::takePose(Moving& moving) {
    Object& object = *moving.object;
    const b2Body& solved = *moving.solved;
    const Vec2 position = fromSolver(solved.GetPosition());
    moving.last_move = position - moving.synced.position.xy();
    object.moveTo(position);  // The depth is not the solver's: it stays as the game last left it.
    // Compared in radians, as it was sent: an unturned body keeps its exact degrees instead of a
    // rounded round trip.
    if (solved.GetAngle() != moving.synced.rotation * radians_per_degree) {
        object.setRotation(solved.GetAngle() * degrees_per_radian);
    }
    moving.synced = object.pose();
}

void PhysicsWorld::add(RigidBody& body) {
    body.index_ = static_cast<int>(bodies_.size());
    bodies_.push_back({&body, &body.object()});
}

void PhysicsWorld::remove(RigidBody& body) {
    if (body.index_ < 0) return;
    // The last entry fills the gap: removing index 1 of 4 moves entry 3 there. The last entry
    // itself is just copied onto itself, so index_ is cleared at the end.
    bodies_[body.index_] = bodies_.back();
    bodies_[body.index_].body->index_ = body.index_;
    bodies_.pop_back();
    body.index_ = -1;
}

Vec2 PhysicsWorld::lastMove(const RigidBody& body) const {
    if (body.index_ < 0) return {};
    const Moving& moving = bodies_[body.index_];
    return moving.object->position2D() == moving.synced.position.xy() ? moving.last_move : Vec2{};
}

// What meets nothing is there for the pointer alone, and would only slow the solver down. Most such colliders are
// hidden in monsters, so the step keeps them apart rather than visit each of them.
bool PhysicsWorld::isIdle(const Collider& collider) const {
    return !collider.fixture_ && partnersOf(collider.object().layer()) == 0;
}

void PhysicsWorld::sendShape(Collider& collider) {
    const Object& object = collider.object();
    const bool is_new = !collider.fixture_;
    if (is_new) makeFixture(collider);

    Collider::Form form{collider.offset, collider.extent(), object.worldScale().xy(), 0, collider.is_trigger};
    // Only poses below the carrier count: the carrier moves in the solver and takes the shape
    // along. A collider on the body's own object sums to 0, while one without a body sums up to
    // the root.
    for (const Object* link = &object; link && link != collider.carrier_; link = link->parent())
        form.revisions += link->poseRevision();
    // A new fixture still has the placeholder size, so it is fitted even if form_, left from an
    // earlier fixture, is equal.
    if (!is_new && form == collider.form_) return;
    collider.form_ = form;
    fitShape(collider);
}

void PhysicsWorld::makeFixture(Collider& collider) {
    collider.body_ = collider.object().getInParents<RigidBody>();
    collider.carrier_ = collider.body_ ? &collider.body_->object() : nullptr;
    if (!collider.body_) {
        const b2BodyDef still;
        collider.own_body_ = solver_->CreateBody(&still);
    }

    b2CircleShape circle;
    b2PolygonShape box;
    // Only a valid placeholder: CreateFixture() copies the shape, and fitShape() then sets the
    // real size. The density stays at its default of 0, because applyMass() sets the mass.
    box.SetAsBox(smallest_half_size, smallest_half_size);
    b2FixtureDef definition;
    definition.shape = collider.isRound() ? static_cast<b2Shape*>(&circle) : &box;
    definition.friction = collider.material.friction;
    definition.restitution = collider.material.bounciness;
    definition.filter = filterFor(collider);
    definition.userData.pointer = std::bit_cast<std::uintptr_t>(&collider);
    collider.fixture_ =
        (collider.body_ ? &collider.body_->solverBody() : collider.own_body_)->CreateFixture(&definition);
}

// The shape is changed in place: a new fixture would end its contacts and begin them again.
void PhysicsWorld::fitShape(Collider& collider) {
    const Pose& pose = collider.object().pose();
    const Pose& carrier = collider.carrier_ ? collider.carrier_->pose() : pose;
    // The solver wants the shape in the carrier's frame: a collider 2 to the right of a carrier
    // turned by 180 degrees has its centre at (-2, 0).
    const Vec2 from_carrier = pose.toWorld(collider.offset) - carrier.position.xy();
    const b2Vec2 centre = toSolver(from_carrier.rotated(-carrier.rotation));
    // Mirrored scales count by size: an extent of (1, 2) at scale (-3, 1) gives halves of 1.5 and
    // 1, and a zero scale gives 0.01.
    const b2Vec2 extent = b2Abs(toSolver(collider.form_.extent * collider.form_.scale));
    const float half_width = std::max(smallest_half_size, extent.x / 2);
    const float half_height = std::max(smallest_half_size, extent.y / 2);

    b2Fixture& fixture = *collider.fixture_;
    if (collider.isRound()) {
        auto& circle = static_cast<b2CircleShape&>(*fixture.GetShape());
        circle.m_p = centre;
        circle.m_radius = std::max(half_width, half_height);
    } else {
        static_cast<b2PolygonShape&>(*fixture.GetShape())
            .SetAsBox(half_width, half_height, centre,
                      solverSafe((pose.rotation - carrier.rotation) * radians_per_degree));
    }
    fixture.SetSensor(collider.is_trigger);
    // Besides placing a still collider's own body, this refreshes the boxes in the broad phase,
    // which changing a shape in place doesn't do by itself.
    place(*fixture.GetBody(), carrier);
    if (collider.body_) collider.body_->applyMass();
}

void PhysicsWorld::add(Collider& collider) {
    enlist(colliders_, collider);
    idle_.push_back(static_cast<char>(isIdle(collider)));
}

void PhysicsWorld::remove(Collider& collider) {
    // idle_ mirrors colliders_, so it makes the same swap, and before delist() clears the index.
    if (collider.index_ >= 0) {
        idle_[collider.index_] = idle_.back();
        idle_.pop_back();
    }
    delist(colliders_, collider);
    dropFixture(collider);
}

void PhysicsWorld::dropFixture(Collider& collider) {
    if (!collider.fixture_) return;
    // Destroying a fixture ends its touches at once, and the listener queues the exits. body_ is
    // kept, so that deliver() can still reach the body's object.
    b2Fixture* fixture = std::exchange(collider.fixture_, nullptr);
    collider.carrier_ = nullptr;
    if (collider.own_body_) {
        solver_->DestroyBody(std::exchange(collider.own_body_, nullptr));
    } else {
        fixture->GetBody()->DestroyFixture(fixture);
        collider.body_->applyMass();
    }
    if (collider.index_ >= 0) idle_[collider.index_] = static_cast<char>(isIdle(collider));
}

void PhysicsWorld::refilter(Collider& collider) {
    if (collider.index_ >= 0) idle_[collider.index_] = static_cast<char>(isIdle(collider));
    if (!collider.fixture_) return;
    // This also marks the present contacts for filtering again, so those between layers that no
    // longer meet end in the next step.
    collider.fixture_->SetFilterData(filterFor(collider));
}

void PhysicsWorld::deliver(const QueuedContact& contact, const Side& own, const Side& other) {
    const auto tell = [&](const Object& object) {
        // Size and lives are asked again before each component, as a handler may change the list
        // or deactivate either side.
        for (std::size_t i = 0; i < object.components().size() && own.isSameLife() && other.isSameLife(); ++i) {
            Component& component = *object.components()[i];
            if (!component.running_) continue;
            try {
                if (contact.is_trigger) {
                    (component.*
                     (contact.began ? &Component::onTriggerEnter : &Component::onTriggerExit))(*other.collider);
                } else {
                    const Contact touch{*own.collider, *other.collider, contact.point};
                    (component.*(contact.began ? &Component::onCollisionEnter : &Component::onCollisionExit))(touch);
                }
            } catch (const std::exception& failure) {
                component.reportFailure(failure);
            }
        }
    };
    if (!own.isSameLife()) return;
    const Object& object = own.collider->object();
    tell(object);
    if (const RigidBody* body = own.collider->body_; body && &body->object() != &object) tell(body->object());
}

}  // namespace ombrevale
