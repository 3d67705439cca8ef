#pragma once

#include "platform/scene/component.h"

namespace ombrevale {

/// A wall that ends the shots that touch it.
class KillArrowBarrier final : public Component {
private:
    void onTriggerEnter(Collider& other) override { DoTheThing(other); }
    void onCollisionEnter(const Contact& contact) override;

    static void DoTheThing(Collider& other);
};

}  // namespace ombrevale
