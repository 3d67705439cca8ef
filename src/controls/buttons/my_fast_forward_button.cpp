#include "controls/buttons/my_fast_forward_button.h"

#include "controls/buttons/ff_button.h"
#include "flow/peripheral.h"
#include "platform/widgets/image.h"
#include "screens/eagle_eyes.h"

namespace ombrevale {
namespace {

constexpr float greyed_alpha = 65.0f / 255;

bool gateBlocks() {
    return EagleEyes::blocks("InGame", "FastForwardPress");
}

}  // namespace

void MyFastForwardButton::onStart() {
    if (my_ffbutton) my_ffbutton->ShowSelectedAccent(false);
}

void MyFastForwardButton::SetActiveState(bool set) {
    interactable = set;
    if (image) image->color.a = set ? 1 : greyed_alpha;
}

void MyFastForwardButton::onPointerDown(const PointerEvent& /*event*/) {
    if (!interactable || gateBlocks()) return;
    held_ = true;
    onSelected(SelectedType::Null, "");
    Peripheral::Instance->ChangeTime(TimeScale::SuperFastPress);
}

void MyFastForwardButton::onPointerUp(const PointerEvent& /*event*/) {
    // A wave that ends during the hold switches the button off; letting go must still slow the game down.
    const bool was_held = std::exchange(held_, false);
    if ((interactable || was_held) && !gateBlocks()) Peripheral::Instance->ChangeTime(TimeScale::Normal);
}

}  // namespace ombrevale
