#pragma once

#include <cstdint>
#include <optional>

#include "platform/core/ref.h"
#include "platform/core/vector.h"

namespace ombrevale {

class Collider;

struct RayHit {
    Ref<Collider> collider;
    Vec2 point;
    float distance = 0;
};

/// Questions to the physics world.
class Physics {
public:
    static constexpr int layer_count = 32;

    static bool layersMeet(int a, int b);
    /// The nearest collider on a layer whose bit is set, as of the last step. Layers that meet nothing are not seen.
    static std::optional<RayHit> rayCast(Vec2 from, Vec2 direction, float reach, std::uint32_t layers = ~0U);
};

}  // namespace ombrevale
