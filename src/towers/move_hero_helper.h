#pragma once

#include "platform/input/pointer.h"
#include "platform/scene/component.h"

namespace ombrevale {

class Toy;

/// Sells a hero whose head is held down. A short tap there counts as one on its island.
class MoveHeroHelper final : public Component, public PointerHandler {
public:
    Ref<Toy> my_toy;
    float move_hero_when_timer = 1;

    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    void onPointerClick(const PointerEvent& event) override;

private:
    void update() override;
    void onDisable() override { endPress(); }

    void endPress();

    bool am_pressed = false;
    float press_timer = 0;

    DESCRIBE_FIELDS(MoveHeroHelper, (), my_toy, move_hero_when_timer)
};

}  // namespace ombrevale
