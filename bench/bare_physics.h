#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <unordered_map>

namespace ombrevale {

/// The yardstick: a Box2D world with nothing around it, holding the same bodies as the engine's.
class BarePhysics final : private b2ContactFilter {
public:
    BarePhysics();

    /// Copies the engine's bodies as they are now, with the forces that wait on them, steps them, and answers the
    /// seconds of the step alone.
    double timeStep();

private:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    b2Body* makeTwin(b2Body& original);
    static void follow(const b2Body& original, b2Body& twin);

    struct Twin {
        b2Body* body = nullptr;
        std::uint64_t seen = 0;  ///< The last step that found its body.
    };

    b2World world_{b2Vec2_zero};
    std::unordered_map<const b2Body*, Twin> twins_;
    std::uint64_t steps_ = 0;
};

}  // namespace ombrevale
