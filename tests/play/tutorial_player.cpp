/*
 * Plays the tutorial by polling: followTutorial lets a moment pass, checks whether the goal is
 * reached, shows the card to the caller and then obeys it. The card is looked up afresh each time,
 * since a tap may have replaced it.
 */
#include "play/tutorial_player.h"

#include <stdexcept>

#include "content/events/event_overseer.h"
#include "platform/widgets/button.h"
#include "screens/overlays/callout.h"

namespace ombrevale {
namespace {

constexpr float reading_time = 0.5f;
constexpr int most_taps = 400;

}  // namespace

Ref<Callout> TutorialPlayer::callout() {
    for (const Ref<Callout>& card : find("Canvas").getAllInChildren<Callout>()) {
        if (card->activeAndEnabled() && card->card->activeSelf()) return card;
    }
    return nullptr;
}

std::string TutorialPlayer::calloutName() {
    const std::string path = callout() ? callout()->object().name : "";
    // "Tutorial/Hints/city" gives "city". Without a slash, rfind returns npos, and npos + 1 wraps
    // to 0, which keeps the whole name.
    return path.substr(path.rfind('/') + 1);
}

void TutorialPlayer::obey() {
    const Ref<Callout> card = callout();
    if (!card) return;
    if (card->card->get<Button>()) {
        tap(*card->card);
    } else if (card->shownTarget()) {
        tapAt(card->ring->position2D());
    }
}

void TutorialPlayer::followTutorial(const std::string& until, const std::function<void()>& each_card) {
    for (int taps = 0; taps < most_taps; ++taps) {
        runFor(reading_time);
        // Checked before the callback and the tap, so the card named by `until` is left on screen
        // untouched.
        if (until.empty() ? EventOverseer::Instance->ingame_finished : calloutName() == until) return;
        if (each_card && callout()) each_card();
        obey();
    }
    throw std::runtime_error("the tutorial is stuck at the card \"" + calloutName() + '"');
}

}  // namespace ombrevale
