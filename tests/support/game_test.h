#pragma once

#include <memory>
#include <string>
#include <vector>

#include "flow/difficulty.h"
#include "flow/game_state.h"
#include "support/engine_test.h"

namespace ombrevale {

class Central;
class HitMe;
class Island_Button;
class Moon;
class Peripheral;
class SaveGame;
class Toy;

/// A test that plays the real game: its first scene, its loading and its levels.
class GameTest : public EngineTest {
protected:
    GameTest();

    /// Whether the tutorial and the hints run. They stay out of the way of tests that are about something else.
    bool scripted_events = false;

    /// Boots if need be and selects a slot, which leads to the level list or resumes a level.
    void selectSlot(int slot = 0);
    /// Goes through the real loading into a level, reached or not, and waits until its wave button shows.
    void startLevel(int index = 0, Difficulty difficulty = Difficulty::Normal);
    /// Makes a load request ("GoBack1", "LoadStartLevelSnapshot"...) and waits for the same.
    void load(const std::string& request);
    void waitForState(GameState state, float max_seconds = 30);

    /// Gives a level's map these waves and no scripted events, so that a test does not depend on the campaign.
    /// The first call must come before the boot. Each wave is the JSON of one; `waveOf` writes the simple ones.
    void defineLevel(const std::string& name, const std::vector<std::string>& waves, int dreams = 500, int health = 10);
    /// A day wave of 100 dreams, after which the next waits for its button.
    static std::string waveOf(const std::string& monster, int count, float interval = 1);

    /// Builds a tower for nothing and waits until it stands. Throws when that fails.
    Toy& buildToy(const std::string& kind, const std::string& island_name);
    /// The same on the free island that is nearest to a point.
    Toy& buildToy(const std::string& kind, Vec2 near);
    /// Makes a monster that belongs to no wave, at the start of a path.
    Ref<HitMe> spawnMonster(const std::string& kind, int path = 0);
    Ref<HitMe> spawnMonster(const std::string& kind, Vec2 position, int path = 0);
    /// Starts the next wave, and kills each of its monsters as it appears.
    void beatWave();

    static Central& central();
    static Peripheral& level();
    static Moon& moon();
    static SaveGame& slot();
    static Island_Button& island(const std::string& name);
    /// The monsters on the field.
    static std::vector<Ref<HitMe>> monsters();
    /// A waypoint, from 0 (the path's start) to 1 (the castle).
    static Vec2 pointOnPath(float share, int path = 0);

private:
    void waitForWaveButton();
    void require(const std::function<bool()>& condition, const std::string& what, float max_seconds = 30);

    struct Listener final : Tracked {
    } listener_;
};

}  // namespace ombrevale
