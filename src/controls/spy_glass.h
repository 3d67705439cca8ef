#pragma once

#include <string>

#include "flow/selected_type.h"
#include "platform/core/event.h"
#include "platform/input/pointer.h"
#include "platform/scene/component.h"

namespace ombrevale {

/// The map camera: sits on the map's background, pans the view under a drag and clears the selection on a tap.
///
/// Three independent locks keep it still: a scripted event, a dragged button or armed skill, and the game state.
class SpyGlass final : public Component, public PointerHandler {
public:
    static inline Event<SelectedType, const std::string&> onSelected;

    float max_x = 10;  ///< How far the camera may stray from the middle of the map.
    float max_y = 10;
    float map_x_size = 0;
    float map_y_size = 0;

    /// Measures the map that was just loaded.
    void Init();
    /// Frames the map for the start of play.
    void Reset();

    void DisableByEvent(bool disabled) { setLock(disabled_by_event_, disabled); }
    void DisableByDragButton(bool disabled) { setLock(disabled_by_drag_button_, disabled); }
    void DisableByGameState(bool disabled) { setLock(disabled_by_gamestate_, disabled); }
    bool isDisabledByEvent() const { return disabled_by_event_; }
    bool isDisabledByDragButton() const { return disabled_by_drag_button_; }
    bool isDisabledByGameState() const { return disabled_by_gamestate_; }
    bool isInitiated() const { return initiated_; }

    /// Lets the current press pan the map.
    void InitiateSpyglass();
    /// How far the view's left edge lies to the left of the map's middle.
    float CameraX() const;
    float CameraY() const { return camera_y_; }
    float getMapXSize() const { return map_x_size; }
    float getMapYSize() const { return map_y_size; }
    /// A level's map height over its width.
    static float getMapXYRatio(int level);

    /// Glides to a point; unless forced, only to one further off than `window` times the map's size.
    void PointSpyglass(Vec2 new_pos, float window, bool force);
    void PointSpyglass(Vec2 new_pos, bool force) { PointSpyglass(new_pos, 1, force); }
    Vec3 CheckBoundaries(Vec3 new_pos) const;

    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    void onPointerClick(const PointerEvent& event) override;

private:
    void update() override;

    void setLock(bool& lock, bool locked);
    /// Shows that much more of the map than the screen's own view does, and sets the limits of panning to suit.
    void widen(float widening);
    void frame();
    Routine glideTo(Vec3 target);

    Ref<Object> camera_;
    Vec3 init_position_;
    Vec2 grabbed_point_;
    float camera_x_ = 0;
    float camera_y_ = 0;
    float unwidened_max_x_ = 0;
    float total_shift_ = 0;
    bool initiated_ = false;
    bool disabled_by_drag_button_ = false;
    bool disabled_by_event_ = false;
    bool disabled_by_gamestate_ = false;
};

}  // namespace ombrevale
