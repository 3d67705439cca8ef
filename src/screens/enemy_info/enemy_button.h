#pragma once

#include <string>

#include "flow/selected_type.h"
#include "platform/core/event.h"
#include "platform/input/pointer.h"
#include "platform/scene/component.h"

namespace ombrevale {

class HitMe;

/// The tap target on a monster, which asks for its description.
class Enemy_Button final : public Component, public PointerHandler {
public:
    static inline Event<SelectedType, const std::string&> onSelected;

    Ref<HitMe> my_hitme;

    void onPointerClick(const PointerEvent& event) override;

    DESCRIBE_FIELDS(Enemy_Button, (), my_hitme)
};

}  // namespace ombrevale
