/*
 * Captures the screen on request and writes it as a PNG. `takeScreenshot` only notes the folder
 * and name; the next `update` starts a routine that waits for the end of the frame, captures and
 * saves. `hold` keeps the bitmap and the preview in step.
 */
#include "devtools/snapshots/glassnap_example.h"

#include <fmt/chrono.h>

#include <filesystem>

#include "flow/util/get.h"
#include "platform/system/files.h"
#include "platform/widgets/image.h"

namespace ombrevale {
namespace {

std::string nameFromTheTime() {
    const std::string name = fmt::format("{:%I%M%S_%d%m%y}", fmt::localtime(std::time(nullptr)));
    // The hour runs from 01 to 12, so at most one zero leads: "090507_" becomes "90507_".
    return name.starts_with('0') ? name.substr(1) : name;
}

}  // namespace

void GlassnapExample::takeScreenshot(std::string folder, std::string name) {
    dir = std::move(folder);
    filename = std::move(name);
    take_a_screenshot = true;
}

void GlassnapExample::update() {
    // Clearing the flag here gives one routine per request. Two requests before the same update
    // yield one picture, with the later name.
    if (std::exchange(take_a_screenshot, false)) startRoutine(captureAndSave());
}

Routine GlassnapExample::captureAndSave() {
    co_await capture();
    Save();
}

Routine GlassnapExample::capture() {
    // Empties and hides the preview before the frame is drawn, so that an older capture does not
    // appear in the new one.
    hold({});
    co_await WaitForEndOfFrame{};
    hold(Screen::capture(true));
}

void GlassnapExample::Save() {
    if (capturedImage.empty()) return;
    if (filename.empty()) filename = nameFromTheTime();
    Files::writeAtomically(std::filesystem::path(dir.empty() ? Files::dataFolder() : dir) / (filename + ".png"),
                           capturedImage.encodePng());
    hold({});
}

void GlassnapExample::hold(Bitmap image) {
    capturedImage = std::move(image);
    if (!preview) return;
    preview->sprite = Sprite::fromBitmap(capturedImage, {Screen::aspect(), 1});
    preview->object().setActive(!capturedImage.empty());
}

void UITester::onStart() {
    if (onlyShowForMyDevices && !Get::myDevice()) object().setActive(false);
}

}  // namespace ombrevale
