#include "controls/spy_glass.h"

#include <algorithm>
#include <array>
#include <vector>

#include "flow/central.h"
#include "flow/peripheral.h"
#include "platform/drawing/camera.h"
#include "platform/drawing/sprite_renderer.h"
#include "platform/system/screen.h"
#include "platform/widgets/canvas.h"
#include "screens/eagle_eyes.h"
#include "screens/selection/monitor.h"
#include "towers/island_button.h"

namespace ombrevale {

namespace {

constexpr float unscaled_map_width = 20.381842f;
constexpr float reference_ratio = 1.7778f;
constexpr float drift_before_panning = 0.5f;
constexpr float glide_seconds = 0.6f;
constexpr float glide_steps_per_second = 25;
constexpr float display_clearance = 0.05f;
constexpr float widening_step = 0.005f;
constexpr float shrinking_step = 0.01f;
constexpr float smallest_display = 0.9f;
constexpr float far_away = 1000;

bool blocked() {
    return EagleEyes::blocks("SpyGlass", "");
}

bool rushing() {
    return Peripheral::Instance->getCurrentTimeScale() == TimeScale::SuperFastPress;
}

/// Not `std::clamp`: a map narrower than the view has a negative limit.
float within(float value, float limit) {
    return std::max(std::min(value, limit), -limit);
}

float smootherStep(float u) {
    return u * u * u * (u * (6 * u - 15) + 10);
}

/// The heights over the map's middle between which the view leaves no island under the controls along its edges.
struct ClearHeights {
    float lowest;   ///< Any lower, and an island would lie under a control along the top.
    float highest;  ///< Any higher, and one would lie under a control along the bottom.
};

ClearHeights clearHeights(float max_y) {
    ClearHeights clear{-max_y, max_y};
    // The view's own edges count as controls, since what lies beyond them is hidden too.
    std::vector<Rect> covers = EagleEyes::Instance->mapCovers();
    const float half_height = Camera::main()->half_height;
    covers.push_back({{-far_away, -far_away}, {far_away, -half_height}});
    covers.push_back({{-far_away, half_height}, {far_away, far_away}});
    for (const Rect& cover : covers) {
        for (const auto& [name, island] : Monitor::Instance->islands) {
            const Rect picture = island->pictureRect();
            if (island->invisible || picture.max.x < cover.min.x || picture.min.x > cover.max.x) continue;
            if (cover.centre().y > 0) {
                clear.lowest = std::max(clear.lowest, picture.max.y - cover.min.y + display_clearance);
            } else {
                clear.highest = std::min(clear.highest, picture.min.y - cover.max.y - display_clearance);
            }
        }
    }
    return clear;
}

/// How high over the map's middle the view starts: there, unless that leaves an island under the controls along the
/// view's edges, and otherwise as near as it can.
float startingY(ClearHeights clear, float max_y) {
    // A view that is still too short to clear both edges favours the tower tray, since its buttons would take the taps
    // meant for the islands.
    return within(std::clamp(0.0f, std::min(clear.lowest, clear.highest), clear.highest), max_y);
}

}  // namespace

float SpyGlass::getMapXYRatio(int level) {
    constexpr float width = 4096;
    constexpr std::array<float, 10> heights{2518, 2705, 2336, 2558, 2686, 2456, 2370, 2425, 2814, 2814};
    return level >= 0 && level < std::ssize(heights) ? heights[level] / width : 1;
}

void SpyGlass::Init() {
    initiated_ = false;
    camera_ = &Camera::main()->object();
    // The camera outlives the level, and may still be where the last map was panned to, and as widened.
    init_position_ = {0, 0, camera_->position().z};

    const EagleEyes& screen = *EagleEyes::Instance;
    const float map_scale = Monitor::Instance->background_image->object().localScale().x;
    map_x_size = map_scale * unscaled_map_width;
    map_y_size = map_x_size * getMapXYRatio(Central::Instance->current_lvl);
    // A line fitted to the width that the screen director's table of ratios gives the view.
    unwidened_max_x_ =
        10.117184f * map_scale - 1.6744108f * std::min(reference_ratio, screen.screen_ratio) - 7.140266f - 0.1f;
    widen(1);
}

void SpyGlass::widen(float widening) {
    const EagleEyes& screen = *EagleEyes::Instance;
    Camera& camera = *Camera::main();
    camera.half_height = screen.orthographicSize * widening;
    Canvas::followCamera();
    camera_y_ = screen.orthographicSizeCapped * widening;
    camera_x_ = camera_y_ * screen.screen_ratio;
    // The cap on the screen's ratio makes `camera_y_` too small on a squarish screen, which would show the map's edge.
    max_y = std::max(0.0f, map_y_size / 2 - std::max(camera_y_, camera.half_height));
    max_x = unwidened_max_x_ - (widening - 1) * screen.orthographicSize * Screen::aspect();
    // The line knows no screen wider than 16:9, and on a wider one would let the view pan past the map's sides.
    max_x = std::min(max_x, std::max(0.0f, (map_x_size - Camera::view().size().x) / 2));
}

void SpyGlass::frame() {
    // A flat view can be too short to show every island clear of the display along both edges. It then takes in a
    // little more of the map, as much as the map's width allows, and past that the display shrinks a little.
    const EagleEyes& screen = *EagleEyes::Instance;
    const float widest = map_x_size / (2 * screen.orthographicSize * Screen::aspect());
    float widening = 1;
    float display = 1;
    screen.shrinkInLevelDisplay(display);
    widen(widening);
    ClearHeights clear = clearHeights(max_y);
    while (clear.lowest > clear.highest && widening < widest) {
        widening = std::min(widening + widening_step, widest);
        widen(widening);
        clear = clearHeights(max_y);
    }
    while (clear.lowest > clear.highest && display > smallest_display) {
        display = std::max(display - shrinking_step, smallest_display);
        screen.shrinkInLevelDisplay(display);
        clear = clearHeights(max_y);
    }
    init_position_.y = startingY(clear, max_y);
}

void SpyGlass::Reset() {
    if (camera_) {
        // Framed now, when the in-level display shows what this level offers.
        if (Monitor::Instance && EagleEyes::Instance) frame();
        camera_->setPosition(init_position_);
    }
    initiated_ = false;
}

float SpyGlass::CameraX() const {
    return camera_x_ - Camera::view().centre().x;
}

void SpyGlass::setLock(bool& lock, bool locked) {
    lock = locked;
    initiated_ = false;
}

void SpyGlass::InitiateSpyglass() {
    if (!disabled_by_drag_button_ && !disabled_by_event_ && !disabled_by_gamestate_ && !rushing()) initiated_ = true;
}

void SpyGlass::onPointerDown(const PointerEvent& /*event*/) {
    if (!blocked()) InitiateSpyglass();
}

void SpyGlass::onPointerUp(const PointerEvent& /*event*/) {
    if (!blocked()) initiated_ = false;
}

void SpyGlass::onPointerClick(const PointerEvent& /*event*/) {
    if (!blocked() && Central::Instance->state == GameState::InGame) onSelected(SelectedType::Null, "");
}

void SpyGlass::update() {
    // A press that began on an island is released there, unheard: the next one, on a button, must not pan.
    if (!Pointer::isHeld()) initiated_ = false;
    if (!initiated_ || !camera_ || !Pointer::isOverInterface()) return;
    if (rushing()) {
        initiated_ = false;
        return;
    }
    if (Pointer::wentDown()) {
        total_shift_ = 0;
        grabbed_point_ = Pointer::worldPosition();
        return;
    }
    const Vec2 shift = Pointer::worldPosition() - grabbed_point_;
    total_shift_ += shift.length();
    if (total_shift_ < drift_before_panning) return;
    camera_->setPosition(CheckBoundaries(camera_->position() - Vec3{shift, 0}));
}

Vec3 SpyGlass::CheckBoundaries(Vec3 new_pos) const {
    return {within(new_pos.x, max_x), within(new_pos.y, max_y), new_pos.z};
}

void SpyGlass::PointSpyglass(Vec2 new_pos, float window, bool force) {
    if (!camera_) return;
    const Vec2 way = new_pos - camera_->position2D();
    if (!force && std::abs(way.x) < map_x_size * window && std::abs(way.y) < map_y_size * window) return;
    startRoutine(glideTo(CheckBoundaries({new_pos, camera_->position().z})));
}

Routine SpyGlass::glideTo(Vec3 target) {
    DisableByGameState(true);
    const Vec3 start = camera_->position();
    constexpr float steps = glide_seconds * glide_steps_per_second;
    for (int i = 0; static_cast<float>(i) < steps; ++i) {
        camera_->setPosition(lerp(start, target, smootherStep(static_cast<float>(i) / steps)));
        co_await WaitForSeconds{1 / glide_steps_per_second};
    }
    disabled_by_gamestate_ = false;
}

}  // namespace ombrevale
