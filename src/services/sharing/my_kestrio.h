#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/system/screen.h"

namespace ombrevale {

class Image;

/// Screenshot sharing: captures the screen with a watermark, shows the capture, and hands it over with a text.
class MyKestrio final : public Component {
public:
    Ref<Image> SharePopupImage;
    Ref<Object> SharePopupWindow;
    Ref<Object> SharePopupWatermark;
    std::string ScreenshotName = "screenshot.png";
    std::string ShareText;  ///< A term, or the text itself.

    void TakeScreenshot() { startRoutine(getScreenshot(false)); }
    void TakeScreenshotAndShare() { startRoutine(getScreenshot(true)); }
    void ShareScreenshot();
    /// Does nothing before the first capture.
    void ShareNativeImage(const std::string& shareText) const;
    void ClosePopup() const { SharePopupWindow->setActive(false); }

private:
    void onStart() override { showWatermark(false); }
    Routine getScreenshot(bool instantShare);
    void showWatermark(bool shown) const;

    Bitmap createdTexture;

    DESCRIBE_FIELDS(MyKestrio, (), SharePopupImage, SharePopupWindow, SharePopupWatermark, ScreenshotName, ShareText)
};

}  // namespace ombrevale
