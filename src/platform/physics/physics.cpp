/*
 * Answers layer and ray questions from the current physics world. A cast visits fixtures in no
 * order of distance, so the callback shortens the ray at each hit it accepts, and the last hit
 * recorded is the nearest.
 */
#include "platform/physics/physics.h"

#include "platform/engine.h"
#include "platform/physics/box2d.h"
#include "platform/physics/physics_world.h"

namespace ombrevale {
namespace {

struct NearestHit final : b2RayCastCallback {
    std::uint32_t layers = 0;
    std::optional<RayHit> hit;

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& /*normal*/, float fraction) override {
        constexpr float ignore = -1;
        // The category bits hold a layer's number, not a mask: layers = 8 accepts layer 3, since 8
        // >> 3 & 1 is 1.
        if ((layers >> fixture->GetFilterData().categoryBits & 1) == 0) return ignore;
        hit = RayHit{&PhysicsWorld::colliderOf(*fixture), fromSolver(point)};
        return fraction;
    }
};

}  // namespace

bool Physics::layersMeet(int a, int b) {
    return Engine::current().physics().layersMeet(a, b);
}

std::optional<RayHit> Physics::rayCast(Vec2 from, Vec2 direction, float reach, std::uint32_t layers) {
    const b2Vec2 start = toSolver(from);
    const b2Vec2 end = toSolver(from + direction.normalized() * reach);
    // The solver's tree asserts that a ray has some length.
    if (b2DistanceSquared(start, end) <= 0) return std::nullopt;

    NearestHit nearest;
    nearest.layers = layers;
    Engine::current().physics().solver().RayCast(&nearest, start, end);
    if (nearest.hit) nearest.hit->distance = distance(from, nearest.hit->point);
    return nearest.hit;
}

}  // namespace ombrevale
