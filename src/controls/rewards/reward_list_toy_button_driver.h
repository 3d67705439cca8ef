#pragma once

#include "platform/scene/component.h"

namespace ombrevale {

class MyLabel;
class RewardButton;

/// The rewards list: shows the goal, the progress and the gift of the entry that was tapped.
class RewardList_Toy_Button_Driver final : public Component {
public:
    Ref<RewardButton> selected_button;
    Ref<MyLabel> verbose_label;
    Ref<Object> everything;
    bool show_rewards = false;

    void Toggle();
    void Init() { setSelectedButton(nullptr); }
    void DisableMe();
    void setSelectedButton(RewardButton* b);
    void setText(const RewardButton* button);

    DESCRIBE_FIELDS(RewardList_Toy_Button_Driver, (), verbose_label, everything)
};

}  // namespace ombrevale
