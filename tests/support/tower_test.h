#pragma once

#include <string>
#include <string_view>

#include "flow/peripheral.h"
#include "monsters/hit_me.h"
#include "stats/effect_type.h"
#include "support/game_test.h"
#include "towers/island_button.h"
#include "towers/toy.h"

namespace ombrevale {

/// A test on the first map with a rich player and no waves: it builds its own towers and sends its own monsters.
class TowerTest : public GameTest {
protected:
    /// Boots the game anew, so a test may fight the same fight twice.
    void enterArena();

    using GameTest::island;
    static Island_Button& island(int number);

    /// Builds and pays as the player would, on an island that is made to suit the kind.
    static Toy& beginTower(const std::string& kind, int island_number);
    /// The same, and waits until it stands.
    Toy& buildTower(const std::string& kind, int island_number);
    /// Raises a skill for free.
    static void learn(Toy& toy, EffectType skill, int steps = 1);

    /// A monster at the start of the road; with a `mass`, that tough.
    static HitMe& send(const std::string& kind, float mass = 0);
    /// A tough monster that stands still.
    static HitMe& placeDummy(Vec2 place, const std::string& kind = "TestUnit");
    static float damageTo(const HitMe& monster);

    /// How many objects of the pools whose keys contain `key` are in use.
    static int inUse(std::string_view key);
};

}  // namespace ombrevale
