#pragma once

#include "platform/scene/component.h"

namespace ombrevale {

/// A pooled burst of particles that goes back to its pool when it has played.
class Explosion final : public Component {
private:
    void onCreate() override;
    void onEnable() override { maxlife = duration_; }
    void update() override;

    float duration_ = 0;
    float maxlife = 0;
};

}  // namespace ombrevale
