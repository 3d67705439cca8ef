#pragma once

#include "platform/scene/component.h"

namespace ombrevale {

class MySpecialButton;

/// Presses the castle's healing skill for the player whenever the castle's health changes.
class Regenerate_Fake_Button final : public Component {
public:
    Ref<MySpecialButton> button;

private:
    void onCreate() override;

    void onHealthChanged(float health, bool visual);

    DESCRIBE_FIELDS(Regenerate_Fake_Button, (), button)
};

}  // namespace ombrevale
