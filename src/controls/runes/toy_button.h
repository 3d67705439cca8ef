#pragma once

#include <array>
#include <memory>

#include "controls/buttons/my_button.h"
#include "flow/click_type.h"
#include "stats/effect_type.h"
#include "stats/rune_type.h"
#include "stats/state_type.h"

namespace ombrevale {

class Global_Toy_Button_Driver;
class InGame_Toy_Button_Driver;
class LevelList_Toy_Button_Driver;
class Rune;
class Toy;

/// A button of a rune panel: either a skill, shown in the state that its panel sets, or the command its `type` names.
class Toy_Button final : public MyButton {
public:
    EffectType effect_type = EffectType::Null;
    RuneType rune_type = RuneType::Null;  ///< Between levels: the hero whose skill it is...
    std::shared_ptr<Rune> toy_rune;       ///< ...and that hero's rune.
    Ref<Toy> toy_parent;                  ///< In a level: the tower that it acts on.
    Ref<Global_Toy_Button_Driver> global_rune_panel;
    StateType current_state = StateType::No;
    Ref<Object> have_skill_image;
    Ref<Object> do_not_have_skill_image;
    Ref<Object> helpers;  ///< Kept above the accents.
    Ref<Object> upgrade_price;
    bool inGame = true;  ///< False takes the square accents.

    void setState(StateType state);
    void setButtonImage(StateType state);
    /// Bind the control to this, and not to the base's.
    void OnClick();

private:
    static constexpr std::size_t accent_count = 5;

    void setAccent(StateType state);
    void InitAccent(Object& accent);
    void setHelpers(StateType state);

    ClickType runCommand();
    ClickType runTowerCommand(InGame_Toy_Button_Driver& panel);
    ClickType runHeroSkillCommand(LevelList_Toy_Button_Driver& screen);
    ClickType selectOrUpgrade(InGame_Toy_Button_Driver& panel);

    std::array<Ref<Object>, accent_count> accents_;  ///< Taken from the pool on first need, and kept.

    DESCRIBE_FIELDS(Toy_Button, (MyButton), effect_type, rune_type, global_rune_panel, have_skill_image,
                    do_not_have_skill_image, helpers, upgrade_price, inGame)
};

}  // namespace ombrevale
