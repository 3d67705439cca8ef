#include "controls/visuals/stationary_z.h"

#include "controls/spy_glass.h"
#include "screens/selection/monitor.h"

namespace ombrevale {

void StationaryZ::Init(bool simple) {
    if (!Monitor::Instance || !Monitor::Instance->my_spyglass) return;
    y_range = Monitor::Instance->my_spyglass->map_y_size / 2;
    if (!simple) SetZ(0);
}

void StationaryZ::SetZ(float offset) {
    if (y_range <= 0) Init(true);
    if (y_range <= 0) return;
    // Refreshing the pose only to read the height would be wasted: the new depth makes it stale again.
    const float height = object().peekPosition2D().y;
    object().setDepth((Z_upper + Z_lower) / 2 - (Z_upper - Z_lower) * (height / y_range) / 2 + offset);
}

void DynamicZ::update() {
    constexpr float flying_height = 0.5f;
    SetZ(above_it_all ? flying_height : 0);
}

}  // namespace ombrevale
