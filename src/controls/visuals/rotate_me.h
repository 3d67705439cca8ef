#pragma once

#include "platform/scene/component.h"

namespace ombrevale {

/// Spins its object.
class RotateMe final : public Component {
public:
    float speed = 0;  ///< Degrees per second of game time.

private:
    void update() override;

    DESCRIBE_FIELDS(RotateMe, (), speed)
};

/// Keeps its object facing the camera, which on a flat map means upright.
class Billboard final : public Component {
private:
    void lateUpdate() override;
};

}  // namespace ombrevale
