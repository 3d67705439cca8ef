/*
 * Keeps a set of monsters and the one zone that follows their mean position. The zone is handed in
 * through my_lava; startLava then sets its walk going, and each updateLava drops inactive
 * monsters, recomputes the centre and passes it on as the new goal.
 */
#include "towers/skills/cluster.h"

#include <algorithm>

#include "towers/skills/guided_random_walk.h"
#include "towers/weapons/lava.h"

namespace ombrevale {

bool Cluster::contains(int id) const {
    return std::ranges::any_of(objects, [id](const Object* monster) { return monster && monster->id() == id; });
}

void Cluster::CheckObjects() {
    std::erase_if(objects, [](const Object* monster) { return !monster || !monster->activeSelf(); });
}

void Cluster::updateCenter() {
    // An empty group keeps its last centre, which also avoids a division by zero.
    if (objects.empty()) return;
    Vec2 sum;
    for (const Object* monster : objects) sum += monster->position2D();
    center = sum / static_cast<float>(objects.size());
}

void Cluster::startLava() {
    updateCenter();
    const Lava* zone = my_lava.running();
    if (zone && zone->walk) zone->walk->StartMe(center);
}

void Cluster::updateLava() {
    CheckObjects();
    if (objects.empty()) my_lava.KillMe();
    updateCenter();
    const Lava* zone = my_lava.running();
    if (zone && zone->walk) zone->walk->UpdateMe(center);
}

}  // namespace ombrevale
