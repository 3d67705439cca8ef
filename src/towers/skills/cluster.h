#pragma once

#include <vector>

#include "platform/scene/object.h"
#include "towers/weapons/zone_handle.h"

namespace ombrevale {

/// A group of monsters, and the wandering zone that hunts it.
struct Cluster {
    std::vector<Ref<Object>> objects;
    ZoneHandle my_lava;

    /// Splits monsters into at most `how_many` groups: each takes the nearer half around its centre, and the farthest
    /// monster centres the next.
    static std::vector<Cluster> pick(std::vector<Ref<Object>> monsters, int how_many);

    Vec2 center() const;
    void startLava() const;
    /// Steers the zone after the monsters that are left, and ends it with the last of them.
    void updateLava();
};

}  // namespace ombrevale
