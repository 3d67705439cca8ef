#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "controls/runes/global_toy_button_driver.h"
#include "flow/time_name.h"
#include "stats/state_type.h"

namespace ombrevale {

class Image;

/// The line of a skill's description that tells the player what one state of its button means.
struct StateHint {
    StateType state = StateType::Yes;
    Ref<Object> hint;

    DESCRIBE_FIELDS(StateHint, (), state, hint)
};

/// The tower panel: opens on the tower that the player taps, to upgrade, sell or move it.
class InGame_Toy_Button_Driver final : public Global_Toy_Button_Driver {
public:
    Ref<MyLabel> primary_label;
    Ref<MyLabel> upgrade_cost_label;
    Ref<Object> sell_panel;
    Ref<Image> xp_bar;
    Ref<Image> ammo_bar;
    Ref<MyLabel> sell_cost_label;
    std::vector<StateHint> state_hints;

    /// Does nothing for a tower whose rune type has no page.
    void SetParent(Toy* p) override;
    void DisableMe() override;
    void setSelectedButton(Toy_Button* select_me) override;
    void updateOtherLabels() override { setPrimaryLabel(); }

    void toggleSell();
    void sellToy();
    bool moveToy();
    /// Unlike the base's, it pauses the game while the info panel is open.
    void toggleInfo();

private:
    void onCreate() override;
    void onDayTimeChange(TimeName now);
    Rune* getCheckRune(const Toy_Button& /*button*/) const override { return towerRune(); }
    Rune* getCheckRune(const MyLabel& /*label*/) const override { return towerRune(); }

    Rune* towerRune() const;
    void setUpgradeCost();
    void setVerboseLabel();
    void setPrimaryLabel();
    void setXpLabels(MyLabel& label, bool ammo);
    static void HideOtherPanels(bool hide);
    void showSellQuestion(bool shown);
    void lateUpdate() override;
    /// Puts the tower's card in its corner at full size, and answers what it takes there.
    static Rect cardAtHome(Object& card);
    void fitPage(const std::optional<Rect>& card_home);
    void fitCard(Object& card, const Toy& tower, const std::optional<Rect>& also_clear_of = std::nullopt);
    void fitSkillCard();

    // The page holds the pause by itself, so these two hold it only where the game ran under the open page.
    PauseHold question_pause_;
    PauseHold info_pause_;

    std::vector<std::pair<const Object*, Vec2>> page_rests_;  ///< Where each page lies at full size.
    std::optional<Vec2> fitted_card_size_;
    std::optional<std::pair<Vec2, Vec2>> skill_card_rest_;  ///< Where the skill's card and its tail lie at rest.

    DESCRIBE_FIELDS(InGame_Toy_Button_Driver, (Global_Toy_Button_Driver), primary_label, upgrade_cost_label, sell_panel,
                    xp_bar, ammo_bar, sell_cost_label, state_hints)
};

}  // namespace ombrevale
