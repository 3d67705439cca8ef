#pragma once

#include <string>

#include "flow/selected_type.h"
#include "platform/core/event.h"
#include "platform/input/pointer.h"
#include "platform/scene/component.h"

namespace ombrevale {

/// A backdrop that ends the selection when it is tapped during a level.
class ClearBackground final : public Component, public PointerHandler {
public:
    static inline Event<SelectedType, const std::string&> onSelected;

    void OnInput();
    static bool OverBackground() { return Pointer::isOverInterface(); }

    void onPointerClick(const PointerEvent& /*event*/) override { OnInput(); }
};

}  // namespace ombrevale
