#pragma once

#include "platform/scene/component.h"

namespace ombrevale {

class Button;

/// A mute button and its opposite, of which the one that would change something is shown.
class SoundButtons final : public Component {
public:
    Ref<Button> play;
    Ref<Button> mute;
    bool music = false;  ///< The pair is for the music, not the effects.

    void updateButtons();

private:
    void onEnable() override { updateButtons(); }

    DESCRIBE_FIELDS(SoundButtons, (), play, mute, music)
};

}  // namespace ombrevale
