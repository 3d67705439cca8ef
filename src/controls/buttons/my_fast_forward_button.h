#pragma once

#include <string>

#include "flow/selected_type.h"
#include "platform/core/event.h"
#include "platform/input/pointer.h"
#include "platform/scene/component.h"

namespace ombrevale {

class FFButton;
class Image;

/// Runs the game at its highest speed for as long as it is held.
class MyFastForwardButton final : public Component, public PointerHandler {
public:
    static inline Event<SelectedType, const std::string&> onSelected;

    Ref<Image> image;
    bool interactable = false;
    Ref<FFButton> my_ffbutton;

    void SetActiveState(bool set);

    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;

private:
    void onStart() override;

    bool held_ = false;

    DESCRIBE_FIELDS(MyFastForwardButton, (), image, interactable, my_ffbutton)
};

}  // namespace ombrevale
