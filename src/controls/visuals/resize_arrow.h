#pragma once

#include "platform/scene/component.h"

namespace ombrevale {

/// Grows a shot from nothing each time it is enabled. On the sparkle layer it spares monsters for half of that time.
class ResizeArrow final : public Component {
public:
    Ref<Object> scaleme;  ///< Its own object when the scene names none.
    float scale_by = 1;
    float duration = 0;
    bool rotate_me = false;
    bool sparkleLayer = true;

private:
    void onEnable() override;
    Routine grow(float turn_per_step);

    float init_scale = -1;
    int init_layer = -1;

    DESCRIBE_FIELDS(ResizeArrow, (), scaleme, scale_by, duration, rotate_me, sparkleLayer)
};

}  // namespace ombrevale
