/*
 * Opens and closes the settings page and steps the master volume. Both step methods check their
 * limit and then go through SetVolume, which keeps the sound, label and buttons in agreement.
 */
#include "screens/settings_panel.h"

#include "controls/buttons/my_button.h"
#include "platform/audio/audio.h"
#include "platform/widgets/button.h"
#include "screens/labels/my_label.h"

namespace ombrevale {

void Settings_Panel::TogglePanel() {
    parent->setActive(!parent->activeSelf());
}

void Settings_Panel::DisablePanel() {
    parent->setActive(false);
}

bool Settings_Panel::IncreaseVolume() {
    if (current_volume >= max_volume) return false;
    SetVolume(current_volume + 1);
    return true;
}

bool Settings_Panel::DecreaseVolume() {
    if (current_volume <= 0) return false;
    SetVolume(current_volume - 1);
    return true;
}

void Settings_Panel::SetVolume(int volume) {
    current_volume = volume;
    // The cast keeps the fraction: 7 gives 0.7, where integer division would give 0. The volume is
    // not clamped here, so callers must pass 0 to full_volume.
    Audio::setMasterVolume(static_cast<float>(volume) / full_volume);
    current_volume_label->setText(std::to_string(volume));
    plus_volume->my_button->interactable = volume != full_volume;
    minus_volume->my_button->interactable = volume != 0;
}

}  // namespace ombrevale
