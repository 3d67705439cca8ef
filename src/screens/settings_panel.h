#pragma once

#include "platform/scene/component.h"

namespace ombrevale {

class MyButton;
class MyLabel;

/// The settings page, which sets the master volume in ten steps.
class Settings_Panel final : public Component {
public:
    static constexpr int full_volume = 10;

    Ref<Object> parent;
    Ref<MyLabel> current_volume_label;
    Ref<MyButton> plus_volume;
    Ref<MyButton> minus_volume;
    int max_volume = full_volume;
    int current_volume = 0;

    void TogglePanel();
    void DisablePanel();
    /// These answer whether the volume changed.
    bool IncreaseVolume();
    bool DecreaseVolume();
    void SetVolume(int volume);

private:
    void onStart() override { SetVolume(current_volume); }

    DESCRIBE_FIELDS(Settings_Panel, (), parent, current_volume_label, plus_volume, minus_volume, max_volume,
                    current_volume)
};

}  // namespace ombrevale
