#pragma once

#include "platform/scene/component.h"

namespace ombrevale {

class Button_Event;
class FadeMe;

/// Taps a message for the player once it has been up long enough. The wait stands still in a pause.
class Button_Timer final : public Component {
public:
    Ref<Button_Event> my_button_event;
    Ref<FadeMe> my_fademe;
    float maximum_lifespan = -1;  ///< Below 0, never.

private:
    void onEnable() override;
    void update() override;

    float current_time = 0;
    bool am_running = false;

    DESCRIBE_FIELDS(Button_Timer, (), my_button_event, my_fademe, maximum_lifespan)
};

}  // namespace ombrevale
