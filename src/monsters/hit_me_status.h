#pragma once

#include "platform/scene/component.h"

namespace ombrevale {

/// A monster's health as bare figures, for a template that wants them without a bar.
class HitMeStatus final : public Component {
public:
    float max = 0;
    float current = 0;

    void Init(float full) { max = full; }
    void UpdateStatus(float health) { current = health; }

    DESCRIBE_FIELDS(HitMeStatus, (), max, current)
};

}  // namespace ombrevale
