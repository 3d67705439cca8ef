/*
 * Turns a tap on a reward entry into a selection or deselection, and reports it to the list's
 * driver, which keeps at most one entry selected.
 */
#include "controls/rewards/reward_button.h"

#include "controls/rewards/reward_list_toy_button_driver.h"
#include "platform/core/log.h"
#include "screens/eagle_eyes.h"

namespace ombrevale {

void RewardButton::OnClick() {
    if (!EagleEyes::blocks("RewardButton", "")) OnInput();
}

void RewardButton::OnInput() {
    if (!driver) {
        Log::error(object().name + " has no driver assigned!\n");
        return;
    }
    const bool select = !selected;
    // Goes first, as the driver deselects the entry it held, which on a second tap is this one.
    driver->setSelectedButton(select ? this : nullptr);
    SetSelectedToy(select);
}

void RewardButton::SetSelectedToy(bool set) {
    selected = set;
    ShowSelectedAccent(set);
}

void RewardButton::Reset() {
    Log::error("The reward button " + object().name + " cannot be reset");
}

}  // namespace ombrevale
