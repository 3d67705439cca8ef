/*
 * Shows each notice that SaveGame raises at full alpha, then hands it to a routine that waits and
 * fades it.
 */
#include "screens/overlays/save_notice.h"

#include <algorithm>

#include "platform/widgets/canvas.h"
#include "platform/widgets/text.h"
#include "saves/save_game.h"

namespace ombrevale {
namespace {

constexpr float fade_time = 0.5f;
constexpr int fade_steps = 10;

}  // namespace

void SaveNotice::onCreate() {
    view->alpha = 0;
    SaveGame::onFileNotice.subscribe(this, &SaveNotice::Show);
}

void SaveNotice::Show(const std::string& message) {
    text->text = message;
    view->alpha = 1;
    // A fade left from an earlier notice would dim the new one, so it stops first.
    stopTask(showing_);
    showing_ = startRoutine(fadeLater());
}

std::string SaveNotice::shown() const {
    return view->alpha > 0 ? text->text : "";
}

Routine SaveNotice::fadeLater() {
    co_await WaitForRealSeconds{shown_for};
    // Alpha runs 0.9, 0.8 and so on down to exactly 0, the value at which shown() turns empty.
    for (int step = fade_steps - 1; step >= 0; --step) {
        view->alpha = static_cast<float>(step) / fade_steps;
        co_await WaitForRealSeconds{fade_time / fade_steps};
    }
}

}  // namespace ombrevale
