#pragma once

#include <vector>

#include "controls/runes/global_toy_button_driver.h"
#include "platform/drawing/sprite.h"

namespace ombrevale {

class MyButton;
class MySelectedSkillButton;
class Text;

/// The hero-skill screen: between levels, spends score points on special skills and chooses which to take along.
class LevelList_Toy_Button_Driver final : public Global_Toy_Button_Driver {
public:
    std::vector<Ref<MySelectedSkillButton>> chosen_skills;  ///< A view of the roster's selected skills.
    Ref<MyButton> upgrade_button;
    Ref<MyButton> reset_button;
    Ref<MyButton> add_button;
    Sprite empty_button_sprite;
    Ref<Text> confirm_sell_text;
    Ref<Object> confirm_sell_panel;

    /// Opens the screen; it needs no tower.
    void SetParent(Toy* p) override;
    void DisableMe() override;
    void Init() override;
    void setSelectedButton(Toy_Button* b) override;
    void updateOtherLabels() override {}

    void upgradeSelected();
    void ChooseSelectedSkill();
    void setConfirmSellPanel(bool set);
    void resetSkills();
    bool canSelectSkill() const;
    void showAddButton();
    void UpdatePassiveLabels();

private:
    Rune* getCheckRune(const Toy_Button& button) const override;
    Rune* getCheckRune(const MyLabel& label) const override;

    /// The rune of the selected skill's hero, once that hero has been placed.
    Rune* selectedRune() const;
    void fillSlots();

    DESCRIBE_FIELDS(LevelList_Toy_Button_Driver, (Global_Toy_Button_Driver), chosen_skills, upgrade_button,
                    reset_button, add_button, empty_button_sprite, confirm_sell_text, confirm_sell_panel)
};

}  // namespace ombrevale
