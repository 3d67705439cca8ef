#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/core/random.h"
#include "platform/core/vector.h"

namespace ombrevale {

class Object;

/// A seeded player that taps, holds, drags and waits at random, through the real hit test.
///
/// Like a person, it is drawn to whatever has just appeared, which carries it through menus to their end.
/// While it exists the desktop's opener is out of reach, so that no link starts a browser.
class RandomPlayer {
public:
    /// `wanderlust` is how much it likes the ways out of a level, next to 1 for any other control.
    RandomPlayer(std::uint64_t seed, float wanderlust);
    RandomPlayer(const RandomPlayer&) = delete;
    RandomPlayer& operator=(const RandomPlayer&) = delete;
    ~RandomPlayer();

    /// Makes one gesture, and lets some time pass.
    void act();
    /// The gestures in a row that found no control within reach.
    int fruitlessTries() const { return fruitless_tries_; }
    /// The latest gestures, one a line.
    std::string trail() const;

private:
    void tap();
    void tapAgain();
    void tapAnywhere();
    void tapTwoInHaste();
    void hold();
    void drag();
    void scribble();

    /// A point of the screen at which a press reaches a control, if any does.
    Vec2 choose();
    float appealOf(const Object& control) const;
    Vec2 anywhere();
    bool chance(float probability) { return random_.real(0, 1) < probability; }
    void press(const std::string& gesture, Vec2 screen);
    void moveTo(Vec2 screen);
    void release();
    void pass(int frames);

    RandomStream random_;
    float wanderlust_;
    std::string search_path_;
    std::vector<int> seen_;  ///< The controls that were active at the last choice, sorted.
    Vec2 finger_;
    int fruitless_tries_ = 0;
    std::deque<std::string> trail_;
};

}  // namespace ombrevale
