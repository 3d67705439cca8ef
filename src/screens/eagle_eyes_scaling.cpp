/*
 * Fits the camera, the canvas and the parts of each screen to the shape of the device's screen.
 * InitScreenSize looks up one table row for the true ratio, which sets the camera and the events
 * layer, and one for the capped ratio, which sets the rest. It stores scaledCanvasY, which
 * shrinkInLevelDisplay multiplies later, so it has to run first. mapCovers then measures the
 * panels as they are shown.
 */
#include <algorithm>

#include "flow/util/get.h"
#include "platform/core/log.h"
#include "platform/drawing/camera.h"
#include "platform/system/screen.h"
#include "screens/aspect_ratio_stat.h"
#include "screens/dynamic_loading_background.h"
#include "screens/eagle_eyes.h"
#include "screens/layout/generic_panel.h"
#include "screens/motion/fade_me.h"

namespace ombrevale {
namespace {

constexpr float tallest_canvas_ratio = 1.55f;
constexpr float reference_ratio = 1.7778f;
constexpr Vec3 camera_position{0, 0, 78};

// What is left of the canvas beside a notch.
constexpr Vec2 notched_size{18.27f, 8.8f};
constexpr Vec2 notched_position{0, 1.18f};
constexpr float notched_menu_offset = 0.175f;

void setScale(const Ref<Object>& object, float scale) {
    if (object) object->setLocalScale(Vec3::all(scale));
}

/// A stretched part goes on filling its parent, so that what it holds changes size but keeps to the screen's edges.
void scalePart(const Ref<Object>& part, float scale) {
    if (!part) return;
    Layout layout = part->layout();
    // Keeps stretch times scale constant: a stretch of 1 at scale 1 becomes 1.25 at scale 0.8,
    // which still fills the parent. The present scale is read before setScale replaces it, so
    // repeated calls do not add up. The new scale must not be 0.
    layout.stretch = layout.stretch * part->localScale().x / scale;
    part->setLayout(layout);
    setScale(part, scale);
}

}  // namespace

void EagleEyes::InitScreenSize() {
    // The camera follows the true ratio; the canvas stops growing at its tallest.
    const AspectRatioStat raw = getClosestAspectRatio(Screen::aspect());
    // A screen of ratio 1.33 gives 1.55 here, so its canvas uses the row nearest 1.55 while the
    // camera uses the row nearest 1.33.
    screen_ratio = std::max(Screen::aspect(), tallest_canvas_ratio);
    const AspectRatioStat capped = getClosestAspectRatio(screen_ratio);
    orthographicSize = raw.OrthoSize;
    orthographicSizeCapped = capped.OrthoSize;
    // Measured against the row for 1.7778 and held to 1: a row of nine tenths that height gives
    // 0.9, and a higher one still gives 1.
    scaledCanvasY = std::min(capped.CanvasY / getClosestAspectRatio(reference_ratio).CanvasY, 1.0f);
    Log::info("Scaled Canvas Y " + toText(scaledCanvasY) + "\n");

    if (const Ref<Camera> camera = Camera::main()) {
        camera->half_height = raw.OrthoSize;
        camera->object().setLocalPosition(camera_position);
    }
    for (const GUIState& screen : GUI_states) {
        scaleBucket(screen, capped, Get::Notch() && screen.state != GameState::LevelList);
    }
    for (const GUIState& screen : GUI_states_scale_only) scaleBucket(screen, capped, Get::Notch());
    setScale(events, raw.EventsScaleTo);
    setScale(UIOverlay, capped.BGScaleTo);
    if (Get::Notch() && mainMenuPanel) mainMenuPanel->y_offset = notched_menu_offset;
    if (const Ref<DynamicLoadingBackground> loading = DynamicLoadingBackground::Instance) {
        setScale(&loading->parent->object(), capped.BGScaleTo);
    }
}

std::vector<Rect> EagleEyes::mapCovers() const {
    std::vector<Rect> covers;
    if (!canvas) return covers;
    const Vec2 middle = canvas->worldRect().centre();  // The canvas covers the view.
    for (const Ref<Object>& cover : map_covers) {
        // A cover also counts as hidden when something above it is switched off.
        if (!cover || !cover->activeInHierarchy()) continue;
        const Rect box = cover->shownRect();
        covers.push_back({box.min - middle, box.max - middle});
    }
    return covers;
}

void EagleEyes::shrinkInLevelDisplay(float share) const {
    // The share applies to the screen's own scale and not to the last one drawn, so 1 brings back
    // the full size after any shrinking.
    for (const Ref<Object>& panel : getState(GameState::InGame).setCanvasScale) scalePart(panel, scaledCanvasY * share);
}

void EagleEyes::scaleBucket(const GUIState& screen, const AspectRatioStat& row, bool notched) const {
    for (const Ref<Object>& background : screen.setCanvasHeight) scalePart(background, row.BGScaleTo);
    for (const Ref<Object>& panel : screen.setCanvasScale) scalePart(panel, scaledCanvasY);
    // A page laid out to the flattest row's height shrinks only as much as a flatter screen takes.
    const float fit = std::min(row.CanvasY / flattestCanvasY(), 1.0f);
    for (const Ref<Object>& page : screen.fitCanvasHeight) scalePart(page, fit);
    // The parts above are scaled in any case; this decides just whether the bucket itself is
    // resized.
    if (!screen.scaleMe || !screen.bucket) return;

    if (notched) {
        screen.bucket->setSize(notched_size);
        screen.bucket->setLocalPosition(notched_position);
    } else {
        // The width stays as laid out and the height alone follows the row.
        screen.bucket->setSize({screen.bucket->layout().size.x, row.CanvasY});
    }
}

}  // namespace ombrevale
