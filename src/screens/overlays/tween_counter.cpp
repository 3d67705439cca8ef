#include "screens/overlays/tween_counter.h"

#include <fmt/core.h>

#include "platform/motion/tween.h"
#include "platform/widgets/text.h"

namespace ombrevale {
namespace {

constexpr std::size_t too_many_tweens = 50;
constexpr std::size_t listed_tweens = 40;

}  // namespace

void TweenCounter::update() {
    const std::vector<Ref<Object>> targets = Tween::runningTargets();
    text->text = fmt::format("Tweens: {}", targets.size());
    if (targets.size() < too_many_tweens) return;

    // Only lists them: an overlay must not change the game that it watches, and a busy wave on Insane runs that many.
    for (std::size_t i = 0; i < listed_tweens; ++i) {
        if (targets[i]) text->text += "\n" + targets[i]->path();
    }
}

}  // namespace ombrevale
