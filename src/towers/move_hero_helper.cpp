/*
 * Times a press on a hero and sells the hero once it has lasted long enough, while a click is
 * passed on to the island. Lifting the pointer, disabling the component and the sale itself all
 * end the press.
 */
#include "towers/move_hero_helper.h"

#include "flow/peripheral.h"
#include "platform/core/time.h"
#include "towers/island_button.h"
#include "towers/toy.h"

namespace ombrevale {

void MoveHeroHelper::onPointerDown(const PointerEvent& /*event*/) {
    am_pressed = my_toy->toy_type == ToyType::Hero;
}

void MoveHeroHelper::onPointerUp(const PointerEvent& /*event*/) {
    endPress();
}

void MoveHeroHelper::onPointerClick(const PointerEvent& event) {
    if (my_toy->island && !my_toy->isDying()) my_toy->island->onPointerClick(event);
}

void MoveHeroHelper::update() {
    if (!am_pressed) return;
    press_timer += Time::delta();
    if (press_timer < move_hero_when_timer) return;
    // Reset before the sale, so that one hold sells only once.
    endPress();
    Peripheral::Instance->sellToy(*my_toy, my_toy->getSellCost());
}

void MoveHeroHelper::endPress() {
    am_pressed = false;
    press_timer = 0;
}

}  // namespace ombrevale
