#pragma once

#include <functional>
#include <string>

#include "support/game_test.h"

namespace ombrevale {

class Callout;

/// A test that plays with the tutorial and the hints on, and does as their cards say.
class TutorialPlayer : public GameTest {
protected:
    TutorialPlayer() { scripted_events = true; }

    /// The tutorial card or hint on screen, if any.
    static Ref<Callout> callout();
    /// Its template's name, such as "island"; empty for none.
    static std::string calloutName();
    /// Taps the card if it takes taps, and else what it points at.
    void obey();
    /// Plays the first level's lessons, which include its first wave, up to the card of that name or to their end.
    /// `each_card` is called before every tap. Throws when they do not get there.
    void followTutorial(const std::string& until = "", const std::function<void()>& each_card = {});
};

}  // namespace ombrevale
