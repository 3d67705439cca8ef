#pragma once

#include <string>

#include "platform/core/ref.h"
#include "play/by_hand_test.h"
#include "stats/effect_type.h"
#include "stats/rune_type.h"
#include "towers/island_type.h"

namespace ombrevale {

class Island_Button;
class Toy;

/// A test of the in-level controls, in a late level where every kind of tower is on offer.
class ControlsTest : public ByHandTest {
protected:
    static constexpr int late_level = 9;
    static constexpr float purse = 1000;

    /// Enters the level with `purse` dreams and some wishes.
    void startLateLevel();
    /// The first free island of that type that a finger can reach.
    static Island_Button& freeIsland(IslandType type = IslandType::Permanent);
    /// Builds through the island's menu, and waits for the builders.
    Toy& build(const std::string& tower, IslandType type = IslandType::Permanent);
    void tapTower(const Toy& tower);
    /// Taps the map where there is nothing else.
    void tapGround();
    static Vec2 bareGround();
    /// Teaches a hero a special skill, and puts it into the row of skills.
    static void giveSkill(RuneType hero, EffectType skill);
    static float dreams();
    static bool paused();
};

}  // namespace ombrevale
