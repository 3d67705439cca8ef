#pragma once

#include <string>

#include "support/game_test.h"

namespace ombrevale {

/// A test that plays the whole game by taps. Every level is four waves of two soldiers, too few to take the castle.
class ByHandTest : public GameTest {
protected:
    ByHandTest();

    static GameState state();
    static std::string textOf(const std::string& path);
    /// Waits for the control to come within reach, as a player would, and taps it.
    void click(const std::string& path);
    void waitFor(GameState wanted);

    /// Boots, and opens the first slot as one that has come as far as that level.
    void openMap(int reached_level = 0);
    /// From the map, into the level and up to its wave button.
    void enterLevel(int index);
    /// Calls the next wave and waits until it is over.
    void playWave();
    void winLevel();
    void loseLevel();
    /// The proof that a step was no dead end: the level's clock runs, and the display takes a tap.
    void expectPlayable();
};

}  // namespace ombrevale
