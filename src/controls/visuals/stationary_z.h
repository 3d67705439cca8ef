#pragma once

#include "platform/scene/component.h"

namespace ombrevale {

/// Sets its object's depth from its height on the map, so that what stands lower is drawn in front.
class StationaryZ : public Component {
public:
    float Z_upper = 2;
    float Z_lower = 1;

    /// Measures the map, and unless `simple` sets the depth.
    void Init(bool simple = false);
    /// Does nothing while there is no map.
    void SetZ(float offset);

private:
    float y_range = 0;

    DESCRIBE_FIELDS(StationaryZ, (), Z_upper, Z_lower)
};

/// The same for something that moves.
class DynamicZ final : public StationaryZ {
public:
    bool above_it_all = false;

private:
    void onEnable() override { Init(true); }
    void update() override;

    DESCRIBE_FIELDS(DynamicZ, (StationaryZ), above_it_all)
};

/// Puts its object at a fixed depth when it is created.
class AutoCorrectZ final : public Component {
public:
    float z = 0;

private:
    void onCreate() override { object().setPosition(Vec3{position2D(), z}); }

    DESCRIBE_FIELDS(AutoCorrectZ, (), z)
};

}  // namespace ombrevale
