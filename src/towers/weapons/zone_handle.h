#pragma once

#include "platform/core/ref.h"

namespace ombrevale {

class Lava;

/// Remembers a damage zone for one errand only: zones expire, and are then reissued to others.
class ZoneHandle {
public:
    ZoneHandle() = default;
    /// The zone must be armed already.
    explicit ZoneHandle(Lava& zone);

    /// Null once the errand is over.
    Lava* running() const;
    void KillMe() const;

private:
    Ref<Lava> zone_;
    int arming_ = 0;
};

}  // namespace ombrevale
