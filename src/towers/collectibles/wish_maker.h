#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "stats/wish_type.h"

namespace ombrevale {

struct Wish;

/// Rolls a monster's loot, and drops the wish that comes up onto the map.
class WishMaker final : public Component, public Single<WishMaker> {
public:
    /// One roll over the list, for one collectible at most.
    void onWishMake(const std::vector<Wish>& inventory, Vec3 place);
    /// Drops an experience potion and a wish, whatever the list holds.
    void onWishMakeTest(const std::vector<Wish>& inventory, Vec3 place);

private:
    void onCreate() override;

    static void drop(WishType type, float strength, Vec3 place);
};

}  // namespace ombrevale
