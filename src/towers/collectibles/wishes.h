#pragma once

#include "platform/scene/component.h"

namespace ombrevale {

/// The object below which the collectibles lie.
class Wishes final : public Component, public Single<Wishes> {
private:
    void onCreate() override { claimInstance(); }
};

}  // namespace ombrevale
