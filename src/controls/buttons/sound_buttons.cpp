/*
 * Picks the visible button of the pair from the player's mute state; with no player the sound
 * counts as unmuted, so mute is shown.
 */
#include "controls/buttons/sound_buttons.h"

#include "flow/noisemaker.h"
#include "platform/widgets/button.h"

namespace ombrevale {

void SoundButtons::updateButtons() {
    const Ref<Noisemaker> player = Noisemaker::Instance;
    const bool muted = player && (music ? player->isMusicMute() : player->isMute());
    mute->object().setActive(!muted);
    play->object().setActive(muted);
}

}  // namespace ombrevale
