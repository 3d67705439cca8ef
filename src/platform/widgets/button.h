#pragma once

#include "platform/core/color.h"
#include "platform/drawing/sprite.h"
#include "platform/input/pointer.h"
#include "platform/scene/action.h"
#include "platform/scene/component.h"

namespace ombrevale {

/// Base of the widgets that react to the pointer. While pressed or switched off it is drawn differently, together
/// with everything below its object; nothing that the game reads is changed for that.
class Control : public Component, public PointerHandler {
public:
    bool interactable = true;
    Color pressed_tint{0.88f, 0.88f, 0.88f, 1};
    Color disabled_tint{0.7f, 0.7f, 0.7f, 0.75f};
    float pressed_scale = 0.95f;
    Sprite pressed_sprite;  ///< Stand-ins for the picture of the object's own `Image`.
    Sprite disabled_sprite;

    /// Interactable, and not inside a group that is not.
    bool isUsable() const;

    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    void onPointerClick(const PointerEvent& event) override;

protected:
    void onDisable() override { pressed_ = false; }

private:
    virtual void activate() = 0;
    void styleTree(TreeStyle& style) const override;
    bool stylesTree() const override { return true; }

    bool pressed_ = false;

    DESCRIBE_FIELDS(Control, (), interactable, pressed_tint, disabled_tint, pressed_scale, pressed_sprite,
                    disabled_sprite)
};

/// Runs its action when clicked.
class Button final : public Control {
public:
    Action on_click;

private:
    void activate() override { on_click(); }

    DESCRIBE_FIELDS(Button, (Control), on_click)
};

/// A switch that a click turns over.
class Toggle final : public Control {
public:
    Ref<Object> mark;  ///< Active while the switch is on.
    Action on_value_changed;

    bool isOn() const { return is_on; }
    /// Runs the action, with the new value, on a real change.
    void setOn(bool on);

private:
    void onCreate() override { showMark(); }
    void activate() override { setOn(!is_on); }
    void showMark();

    bool is_on = false;

    DESCRIBE_FIELDS(Toggle, (Control), mark, on_value_changed, is_on)
};

}  // namespace ombrevale
