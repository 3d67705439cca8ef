#pragma once

#include <vector>

#include "platform/scene/component.h"

class b2Body;

namespace ombrevale {

/// Lets physics move its object. Setting the object's position or rotation moves the body at the next step.
///
/// Deactivation brings it to rest, and it takes no push while inactive, so a reused body starts at rest.
class RigidBody final : public Component {
public:
    ~RigidBody() override;

    /// Any value is kept, negative ones too; the solver gets it clamped above 0.
    float mass() const { return mass_value; }
    void setMass(float value);
    float drag() const { return linear_drag; }
    void setDrag(float value);
    float angularDrag() const { return angular_drag; }
    void setAngularDrag(float value);

    Vec2 velocity() const;
    void setVelocity(Vec2 velocity);
    /// Degrees per second.
    float angularVelocity() const;
    void setAngularVelocity(float degrees_per_second);

    /// Acts for exactly the next step.
    void addForce(Vec2 force);
    void addImpulse(Vec2 impulse);

    static constexpr std::array field_aliases{FieldAlias{"mass", "mass_value"}, FieldAlias{"drag", "linear_drag"}};

private:
    friend class Collider;
    friend class PhysicsWorld;

    void styleTree(TreeStyle& style) const override;
    bool stylesTree() const override { return true; }
    void onEnable() override;
    void onDisable() override;
    b2Body& solverBody();
    /// Takes the body and its colliders' fixtures out of the solver.
    void dropBody();
    void applyMass();

    // The body comes first, in one line of memory with the object: the steps read the speeds of hundreds of bodies.
    b2Body* body_ = nullptr;
    int index_ = -1;

    float mass_value = 1;
    float linear_drag = 0;
    float angular_drag = 0.05f;
    bool kinematic = false;
    bool fixed_rotation = false;
    bool bullet = false;  ///< Never tunnels through other moving bodies: for shots.

    DESCRIBE_FIELDS(RigidBody, (), mass_value, linear_drag, angular_drag, kinematic, fixed_rotation, bullet)
};

}  // namespace ombrevale
