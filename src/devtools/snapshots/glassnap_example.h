#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/system/screen.h"

namespace ombrevale {

class Image;

/// The developer's screenshot taker: captures the whole screen, with transparency, into a PNG file.
class GlassnapExample final : public Component {
public:
    Ref<Image> preview;  ///< Shows a capture for as long as it is held.

    /// Served at the end of the next frame. Without a name, the file is named after the time.
    void takeScreenshot(std::string folder, std::string name);
    Routine captureAndSave();
    Routine capture();
    /// Writes the held capture, and lets go of it.
    void Save();

private:
    void update() override;
    void hold(Bitmap image);

    Bitmap capturedImage;
    std::string dir;
    std::string filename;
    bool take_a_screenshot = false;

    DESCRIBE_FIELDS(GlassnapExample, (), preview)
};

/// Holds a capture beside the picture that shows it, for a test scene. Capturing is `GlassnapExample`'s work.
class ScreenshotHelper final : public Component {
public:
    Bitmap capturedImage;
    Ref<Image> preview;
    std::string dir;  ///< Empty for the data folder.
    int count = 0;

    DESCRIBE_FIELDS(ScreenshotHelper, (), preview, dir, count)
};

/// Hides a test object on all but the developers' own devices.
class UITester final : public Component {
public:
    bool onlyShowForMyDevices = true;

private:
    void onStart() override;

    DESCRIBE_FIELDS(UITester, (), onlyShowForMyDevices)
};

}  // namespace ombrevale
