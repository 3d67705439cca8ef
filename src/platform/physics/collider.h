#pragma once

#include <string_view>

#include "platform/scene/component.h"

class b2Body;
class b2Fixture;
class b2Shape;

namespace ombrevale {

class RigidBody;

/// How a surface rubs and bounces: a file of `assets/materials/` with "friction" and "bounciness".
class PhysicsMaterial {
public:
    /// Empty when there is no such material.
    static PhysicsMaterial find(std::string_view path);

    explicit operator bool() const { return !path.empty(); }

    std::string path;
    float friction = 0.4f;
    float bounciness = 0;
};

/// A shape that meets others and takes the pointer. It joins the nearest body at or above its object, or stands still.
///
/// Its object's layer decides what it meets (`assets/settings/physics.json`). Shapes follow the object's scale, and
/// changes to the public fields take effect at the next step.
class Collider : public Component {
public:
    ~Collider() override;

    Vec2 offset;
    bool is_trigger = false;

    const PhysicsMaterial& getMaterial() const { return material; }
    void setMaterial(PhysicsMaterial value);
    Ref<RigidBody> body() const;
    virtual bool contains(Vec2 world_point) const = 0;

private:
    friend class PhysicsWorld;

    void onEnable() override;
    void onDisable() override;
    void onLayerChanged() override;

    /// The full width and height before scaling.
    virtual Vec2 extent() const = 0;
    virtual bool isRound() const = 0;

    /// Everything that the solver's shape was made from.
    struct Form {
        Vec2 offset;
        Vec2 extent;
        Vec2 scale;
        unsigned revisions = 0;
        bool is_trigger = false;

        /// Bit for bit, since every step asks. A zero that changes its sign only fits the same shape again.
        bool operator==(const Form& other) const {
            return sameBits(offset, other.offset) && sameBits(extent, other.extent) && sameBits(scale, other.scale) &&
                   revisions == other.revisions && is_trigger == other.is_trigger;
        }
    };

    PhysicsMaterial material;
    Ref<RigidBody> body_;
    b2Body* own_body_ = nullptr;
    int index_ = -1;
    // What every step compares comes last, next to the size of the shape that follows it.
    b2Fixture* fixture_ = nullptr;
    /// The object of `body_`, while the fixture is on it: the body takes its colliders' fixtures with it when it goes.
    const Object* carrier_ = nullptr;
    Form form_;

    DESCRIBE_FIELDS(Collider, (), offset, is_trigger, material)
};

/// A round collider.
class CircleCollider final : public Collider {
public:
    float radius = 0.5f;

    bool contains(Vec2 world_point) const override;

private:
    Vec2 extent() const override { return {2 * radius, 2 * radius}; }
    bool isRound() const override { return true; }

    DESCRIBE_FIELDS(CircleCollider, (Collider), radius)
};

/// A rectangular collider.
class BoxCollider final : public Collider {
public:
    Vec2 size{1, 1};

    bool contains(Vec2 world_point) const override;

private:
    Vec2 extent() const override { return size; }
    bool isRound() const override { return false; }

    DESCRIBE_FIELDS(BoxCollider, (Collider), size)
};

/// A solid touch, as one side sees it. The other side may have been deactivated by an earlier contact of the step.
struct Contact {
    Collider& own;
    Collider& other;
    Vec2 point;
};

}  // namespace ombrevale
