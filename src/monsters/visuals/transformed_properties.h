#pragma once

#include <vector>

#include "monsters/visuals/facing.h"
#include "monsters/visuals/location_vector.h"
#include "platform/drawing/animator.h"
#include "platform/physics/collider.h"

namespace ombrevale {

/// The look and the handling of a monster, which a conversion swaps for a butterfly's.
struct TransformedProperties {
    float speed = 0;
    Vec3 sprite_size = Vec3::all(1);
    Sprite sprite;
    AnimatorController animator_controller;
    AnimationType animation_type = AnimationType::None;
    Vec2 collider_size;  ///< A box's size; a circle's radius is its length.
    PhysicsMaterial physics_material;
    float rotation_inverse_speed_factor = 4;
    float rotation_interval = 0.05f;
    std::vector<LocationVector> effect_visual_positions;
    float effect_visuals_scale = 1;
    float linear_drag = 0;
    float angular_drag = 0;
    bool orient = false;
    float hp = 0;
};

}  // namespace ombrevale
