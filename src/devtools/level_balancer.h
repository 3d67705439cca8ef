#pragma once

#include "platform/scene/component.h"

namespace ombrevale {

/// The developer's panel for tuning waves. While it is on, the game neither pays, hurts the castle nor saves.
class LevelBalancer final : public Component, public Single<LevelBalancer> {
public:
    bool am_enabled = false;
    float currentPointPercent = 0;  ///< Scales a test wave's points, and every wish's drop chance.

    static bool isOn() { return Instance && Instance->am_enabled; }

private:
    void onCreate() override { claimInstance(); }

    DESCRIBE_FIELDS(LevelBalancer, (), am_enabled, currentPointPercent)
};

}  // namespace ombrevale
