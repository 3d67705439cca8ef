#pragma once

#include <vector>

#include "platform/scene/object.h"
#include "towers/weapons/zone_handle.h"

namespace ombrevale {

/// A group of monsters, and the wandering zone that hunts it.
class Cluster {
public:
    ZoneHandle my_lava;

    void addObject(Object& monster) { objects.emplace_back(&monster); }
    bool contains(int id) const;
    void startLava();
    /// Steers the zone after the monsters that are left, and ends it with the last of them.
    void updateLava();

private:
    void CheckObjects();
    void updateCenter();

    std::vector<Ref<Object>> objects;
    Vec2 center;
};

}  // namespace ombrevale
