#pragma once

#include "content/reward_type.h"
#include "controls/buttons/ui_button.h"
#include "controls/widget_parts.h"

namespace ombrevale {

class RewardList_Toy_Button_Driver;

/// One entry of the rewards list.
class RewardButton final : public UIButton {
public:
    RewardType reward_type = RewardType::Null;  ///< Names the reward overseer's event that it stands for.
    bool selected = false;
    Ref<RewardList_Toy_Button_Driver> driver;
    Ref<Object> locked_mark;

    void OnClick();
    void OnInput();
    void showEarned(bool earned) { setShown(locked_mark, !earned); }
    void SetSelectedToy(bool set) override;
    /// An error, which changes nothing: only its list deselects an entry.
    void Reset() override;

    DESCRIBE_FIELDS(RewardButton, (UIButton), reward_type, driver, locked_mark)
};

}  // namespace ombrevale
