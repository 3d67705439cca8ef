#include "platform/outside/problem_report.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/system/device.h"
#include "platform/system/files.h"
#include "platform/widgets/image.h"
#include "platform/widgets/input_field.h"

namespace ombrevale {
namespace {

constexpr std::array<std::uint8_t, 4> paint{255, 40, 60, 255};
constexpr int brushes_per_height = 120;

std::string unusedReportFolder() {
    for (int number = 1;; ++number) {
        std::string folder = fmt::format("{}/reports/{}", Files::dataFolder(), number);
        if (!Files::exists(folder)) return folder;
    }
}

}  // namespace

void ScreenshotPainter::setPicture(Bitmap picture) {
    picture_ = std::move(picture);
    show();
}

void ScreenshotPainter::show() const {
    get<Image>()->sprite = Sprite::fromBitmap(picture_, {Screen::aspect(), 1});
}

Vec2 ScreenshotPainter::pixelAt(Vec2 world) const {
    const Rect frame = object().worldRect();
    const Vec2 pixels = Screen::size();
    const float pixels_per_unit =
        std::max(pixels.x / frame.size().x, pixels.y / frame.size().y);  // The image is fitted.
    return pixels / 2 + (world - frame.centre()) * Vec2{pixels_per_unit, -pixels_per_unit};
}

void ScreenshotPainter::dab(Vec2 pixel) {
    const int radius = std::max(1, picture_.height / brushes_per_height);
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            const int x = roundToInt(pixel.x) + dx;
            const int y = roundToInt(pixel.y) + dy;
            const bool inside = x >= 0 && y >= 0 && x < picture_.width && y < picture_.height;
            if (inside && dx * dx + dy * dy <= radius * radius) std::ranges::copy(paint, picture_.at(x, y));
        }
    }
}

void ScreenshotPainter::onPointerDown(const PointerEvent& event) {
    brush_ = pixelAt(event.world);
    onDrag(event);
}

void ScreenshotPainter::onDrag(const PointerEvent& event) {
    const Vec2 from = std::exchange(brush_, pixelAt(event.world));
    const int dabs = 1 + toInt(distance(from, brush_));
    for (int i = 1; i <= dabs; ++i) dab(lerp(from, brush_, static_cast<float>(i) / static_cast<float>(dabs)));
    show();
}

void ProblemReport::onEnable() {
    view->setActive(false);
    painter->setPicture(Screen::capture());
    view->setActive(true);
    description->setText("");
    showOutcome(false, false);
}

void ProblemReport::Save() {
    const std::string folder = unusedReportFolder();
    const std::string text = fmt::format("{}\n\nVersion {}\n{} {}\n", description->getText(), Device::appVersion(),
                                         Device::operatingSystem(), Device::model());
    const bool saved = Files::writeAtomically(folder + "/report.txt", text) &&
                       (painter->picture().empty() ||
                        Files::writeAtomically(folder + "/screenshot.png", painter->picture().encodePng()));
    showOutcome(saved, !saved);
}

void ProblemReport::showOutcome(bool saved, bool failed) {
    save_button->interactable = !saved;
    saved_notice->setActive(saved);
    failed_notice->setActive(failed);
}

}  // namespace ombrevale
