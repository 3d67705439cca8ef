#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"

class b2World;

namespace ombrevale {

/// Keeps the solver and the scene in step with each other, and hands out the contacts after each solve.
class PhysicsWorld {
public:
    static constexpr int velocity_iterations = 8;
    static constexpr int position_iterations = 3;

    PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    ~PhysicsWorld();

    void step();

    void add(RigidBody& body);
    void remove(RigidBody& body);
    /// How far an enabled body moved in the last step, if it has stayed where that left it.
    Vec2 lastMove(const RigidBody& body) const;
    void add(Collider& collider);
    void remove(Collider& collider);
    /// The collider gets a new one before the next step.
    void dropFixture(Collider& collider);
    void refilter(Collider& collider);

    b2World& solver() { return *solver_; }
    /// Runs at each step once the scene has been sent to the solver, just before it solves: for a tool that wants
    /// the solver as the step finds it. An empty one ends that.
    void setBeforeSolve(std::function<void()> look) { before_solve_ = std::move(look); }
    const std::vector<Collider*>& colliders() const { return colliders_; }
    bool layersMeet(int a, int b) const { return b >= 0 && b < Physics::layer_count && (partnersOf(a) >> b & 1) != 0; }
    static Collider& colliderOf(b2Fixture& fixture);

private:
    class Listener;

    struct Side {
        Ref<Collider> collider;
        int life;

        bool isSameLife() const { return collider && collider->object().life() == life; }
    };
    /// What a step reads and writes of an enabled body, kept together rather than in each component.
    struct Moving {
        RigidBody* body;
        Object* object;
        b2Body* solved = nullptr;  ///< Made at the first step.
        Pose synced;               ///< As the solver was last given it or gave it.
        Vec2 last_move;
    };
    struct QueuedContact {
        Side a;
        Side b;
        Vec2 point;
        bool began;
        bool is_trigger;
    };

    template <class T>
    static void enlist(std::vector<T*>& list, T& member) {
        member.index_ = static_cast<int>(list.size());
        list.push_back(&member);
    }
    template <class T>
    static void delist(std::vector<T*>& list, T& member) {
        if (member.index_ < 0) return;
        list[member.index_] = list.back();
        list.back()->index_ = member.index_;
        list.pop_back();
        member.index_ = -1;
    }

    std::uint32_t partnersOf(int layer) const { return layer >= 0 && layer < Physics::layer_count ? meets_[layer] : 0; }
    void readLayerMatrix();
    static void sendPose(Moving& moving);
    static void takePose(Moving& moving);
    bool isIdle(const Collider& collider) const;
    void sendShape(Collider& collider);
    void makeFixture(Collider& collider);
    static void fitShape(Collider& collider);
    static void deliver(const QueuedContact& contact, const Side& own, const Side& other);

    std::array<std::uint32_t, Physics::layer_count> meets_{};
    std::vector<Moving> bodies_;
    std::vector<Collider*> colliders_;
    /// Beside each of `colliders_`: whether it has no fixture and meets nothing, so that a step passes it untouched.
    std::vector<char> idle_;
    std::vector<QueuedContact> queued_;
    std::vector<QueuedContact> delivering_;
    std::unique_ptr<Listener> listener_;
    std::unique_ptr<b2World> solver_;
    std::function<void()> before_solve_;
};

}  // namespace ombrevale
