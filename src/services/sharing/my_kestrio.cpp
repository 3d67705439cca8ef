#include "services/sharing/my_kestrio.h"

#include "platform/core/log.h"
#include "platform/data/terms.h"
#include "platform/outside/desktop.h"
#include "platform/system/files.h"
#include "platform/widgets/image.h"

namespace ombrevale {
namespace {

/// An opener that has not failed by then is taken to have found a program: some wait on what they start.
constexpr float answer_wait = 3;
constexpr float poll_interval = 0.05f;

}  // namespace

Routine MyKestrio::getScreenshot(bool instantShare) {
    showWatermark(true);
    co_await WaitForEndOfFrame{};
    createdTexture = Screen::capture();
    showWatermark(false);
    if (SharePopupImage) SharePopupImage->sprite = Sprite::fromBitmap(createdTexture, {Screen::aspect(), 1});
    showFailure(false);
    if (SharePopupWindow) SharePopupWindow->setActive(true);
    if (instantShare) ShareScreenshot();
}

Routine MyKestrio::share() {
    using enum Desktop::Handover::Outcome;
    showFailure(false);
    const Desktop::Handover handover = ShareNativeImage(Terms::has(ShareText) ? Terms::get(ShareText) : ShareText);
    for (float waited = 0; handover.outcome() == Pending && waited < answer_wait; waited += poll_interval) {
        co_await WaitForRealSeconds{poll_interval};
    }
    if (handover.outcome() == Failed) {
        Log::error("No program took the shared picture\n");
        showFailure(true);
        co_return;
    }
    ClosePopup();
}

void MyKestrio::ClosePopup() const {
    showFailure(false);
    if (SharePopupWindow) SharePopupWindow->setActive(false);
}

void MyKestrio::showFailure(bool shown) const {
    if (ShareFailedNotice) ShareFailedNotice->setActive(shown);
}

void MyKestrio::showWatermark(bool shown) const {
    if (SharePopupWatermark) SharePopupWatermark->setActive(shown);
}

// The text goes out as it is: whatever files lie about, a share sheet must not carry them off the machine.
Desktop::Handover MyKestrio::ShareNativeImage(const std::string& shareText) const {
    using enum Desktop::Handover::Outcome;
    if (createdTexture.empty()) return Desktop::Handover(Failed);
    const std::string file = Files::dataFolder() + "/" + ScreenshotName;
    if (!Files::writeAtomically(file, createdTexture.encodePng())) return Desktop::Handover(Failed);
    return Desktop::share(file, shareText);
}

}  // namespace ombrevale
