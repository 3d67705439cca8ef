#include "services/sharing/my_kestrio.h"

#include "platform/data/terms.h"
#include "platform/outside/desktop.h"
#include "platform/system/files.h"
#include "platform/widgets/image.h"

namespace ombrevale {

Routine MyKestrio::getScreenshot(bool instantShare) {
    showWatermark(true);
    co_await WaitForEndOfFrame{};
    createdTexture = Screen::capture();
    showWatermark(false);
    if (SharePopupImage) SharePopupImage->sprite = Sprite::fromBitmap(createdTexture, {Screen::aspect(), 1});
    if (SharePopupWindow) SharePopupWindow->setActive(true);
    if (instantShare) ShareScreenshot();
}

void MyKestrio::showWatermark(bool shown) const {
    if (SharePopupWatermark) SharePopupWatermark->setActive(shown);
}

void MyKestrio::ShareScreenshot() {
    ShareNativeImage(Terms::has(ShareText) ? Terms::get(ShareText) : ShareText);
}

// The text goes out as it is: whatever files lie about, a share sheet must not carry them off the machine.
void MyKestrio::ShareNativeImage(const std::string& shareText) const {
    if (createdTexture.empty()) return;
    const std::string file = Files::dataFolder() + "/" + ScreenshotName;
    if (Files::writeAtomically(file, createdTexture.encodePng())) Desktop::share(file, shareText);
}

}  // namespace ombrevale
