#pragma once

#include <functional>
#include <string>

#include "fuzz/mutator.h"
#include "support/game_test.h"

namespace ombrevale {

/// A test that feeds one reader damaged inputs, each in a game of its own.
///
/// OMBREVALE_CASES sets how many, and OMBREVALE_SEED the first. Each case's changes are printed before it runs, so the
/// last lines of the output name the input of a crash or a hang.
class FuzzTest : public GameTest {
protected:
    using Damage = std::function<std::string(Mutator&)>;
    using Trial = std::function<void(const std::string& input)>;

    FuzzTest() { scripted_events = true; }

    void fuzz(int usual_cases, const Damage& damage, const Trial& trial);
    /// The same for a JSON file.
    void fuzz(int usual_cases, const std::string& sound_json, const Trial& trial);
    /// Runs one input. Faults must be taken by the trial.
    void attempt(const std::string& input, const Trial& trial);

    static std::string soundAsset(const std::string& file);
    /// The text with `value` in every place that has that key.
    static std::string withEvery(const std::string& json, const std::string& key, const std::string& value);

    /// Boots, and asks for a level in its premade game. Answers whether the level came up.
    bool enter(int level);
    /// Waits for the load to end, one way or the other. Answers whether a level is in play.
    bool awaitLoad();
    /// Starts a wave, lets a random player loose on it, and saves.
    void playOn();
};

}  // namespace ombrevale
