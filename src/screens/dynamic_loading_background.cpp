#include "screens/dynamic_loading_background.h"

#include "flow/central.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/image.h"
#include "screens/motion/fade_me.h"

namespace ombrevale {
namespace {

constexpr int first_desert_level = 4;

}  // namespace

void DynamicLoadingBackground::onCreate() {
    if (claimInstance()) object().keepAcrossScenes();
}

void DynamicLoadingBackground::onEnable() {
    parent->canvas_group->alpha = 0;
    parent->time = fade_time;
}

void DynamicLoadingBackground::InitRandom() {
    image->sprite = Central::Instance->current_lvl < first_desert_level ? forest : desert;
    parent->object().parent()->setActive(true);
    parent->FadeIn();
    loadingScreenActive = true;
}

void DynamicLoadingBackground::finishLoading() {
    // A restore within the level in play never raised the screen, and a fade-out begins by showing it in full.
    if (std::exchange(loadingScreenActive, false)) parent->FadeOut();
}

}  // namespace ombrevale
