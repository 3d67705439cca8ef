#include "towers/skills/cluster.h"

#include <algorithm>

#include "platform/core/random.h"
#include "towers/skills/guided_random_walk.h"
#include "towers/weapons/lava.h"

namespace ombrevale {

std::vector<Cluster> Cluster::pick(std::vector<Ref<Object>> monsters, int how_many) {
    std::vector<Cluster> clusters;
    if (monsters.empty()) return clusters;
    Vec2 centre = monsters[Random::integer(0, static_cast<int>(monsters.size()))]->position2D();
    do {
        const auto apart = [&centre](const Object* monster) { return distance(monster->position2D(), centre); };
        std::ranges::stable_sort(monsters, {}, apart);
        const auto outside = std::ranges::upper_bound(monsters, apart(monsters.back()) / 2, {}, apart);
        clusters.push_back({{monsters.begin(), outside}, {}});
        centre = monsters.back()->position2D();
        monsters.erase(monsters.begin(), outside);
    } while (!monsters.empty() && std::ssize(clusters) < how_many);
    return clusters;
}

Vec2 Cluster::center() const {
    Vec2 sum;
    for (const Object* monster : objects) sum += monster->position2D();
    return sum / static_cast<float>(objects.size());
}

void Cluster::startLava() const {
    const Lava* zone = my_lava.running();
    if (zone && zone->walk) zone->walk->StartMe(center());
}

void Cluster::updateLava() {
    std::erase_if(objects, [](const Object* monster) { return !monster || !monster->activeSelf(); });
    if (objects.empty()) my_lava.KillMe();
    const Lava* zone = my_lava.running();
    if (zone && zone->walk) zone->walk->UpdateMe(center());
}

}  // namespace ombrevale
