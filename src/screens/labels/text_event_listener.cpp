/*
 * Rewrites a text with the rounded total on each score update.
 */
#include "screens/labels/text_event_listener.h"

#include "flow/score_keeper.h"
#include "flow/util/get.h"
#include "platform/widgets/text.h"

namespace ombrevale {

void Text_Event_Listener::onCreate() {
    // The event's number is ignored, because showScore reads the total from ScoreKeeper.
    if (event_type == UpdateType::ScoreUpdate) ScoreKeeper::onScoreUpdate.subscribe(this, [this](int) { showScore(); });
}

void Text_Event_Listener::showScore() {
    text->text = toText(Get::Round(static_cast<float>(ScoreKeeper::Instance->getTotalScore()), 0));
}

}  // namespace ombrevale
