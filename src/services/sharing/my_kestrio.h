#pragma once

#include <string>

#include "platform/outside/desktop.h"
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
    Ref<Object> ShareFailedNotice;  ///< Shown on the popup when no program took the picture.
    std::string ScreenshotName = "screenshot.png";
    std::string ShareText;  ///< A term, or the text itself.

    void TakeScreenshot() { startRoutine(getScreenshot(false)); }
    void TakeScreenshotAndShare() { startRoutine(getScreenshot(true)); }
    /// Closes the popup once the picture is handed over, and says so on it when that fails.
    void ShareScreenshot() { startRoutine(share()); }
    /// Fails before the first capture.
    Desktop::Handover ShareNativeImage(const std::string& shareText) const;
    void ClosePopup() const;

private:
    void onStart() override { showWatermark(false); }
    Routine getScreenshot(bool instantShare);
    Routine share();
    void showWatermark(bool shown) const;
    void showFailure(bool shown) const;

    Bitmap createdTexture;

    DESCRIBE_FIELDS(MyKestrio, (), SharePopupImage, SharePopupWindow, SharePopupWatermark, ShareFailedNotice,
                    ScreenshotName, ShareText)
};

}  // namespace ombrevale
