#pragma once

#include "platform/scene/component.h"

namespace ombrevale {

/// The health bar over a monster, hidden while it is unhurt.
class HitMeStatusBar final : public Component {
public:
    float max = 0;
    Ref<Object> my_status_bar;

    void Init(float m) { max = m; }
    void UpdateStatus(float c);

    DESCRIBE_FIELDS(HitMeStatusBar, (), my_status_bar)
};

}  // namespace ombrevale
