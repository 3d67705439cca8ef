/*
 * Draws a rune panel's button in the state given to it and carries out the command named by its
 * `type`. A tap enters at OnClick, which finds the panel if none is set, and runCommand passes the
 * command to the tower panel, to the hero-skill screen or straight to the tower. The ClickType
 * that comes back goes to playClick. In the other direction setState and setButtonImage receive a
 * StateType and turn it into visibility, accents and helper marks.
 */
#include "controls/runes/toy_button.h"

#include <string_view>

#include "controls/runes/in_game_toy_button_driver.h"
#include "controls/runes/level_list_toy_button_driver.h"
#include "controls/runes/mini_toy_button_driver.h"
#include "controls/widget_parts.h"
#include "flow/central.h"
#include "flow/zoo.h"
#include "platform/core/log.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "screens/eagle_eyes.h"
#include "screens/level_list.h"
#include "screens/selection/monitor.h"
#include "towers/toy.h"
#include "towers/weapons/firearm.h"

namespace ombrevale {

namespace {

/// The pool keys, below "GUI/InGame/", of the overlay that shows one state.
struct Accent {
    // Compared with the requested state in setAccent; a state without an entry in the table shows
    // no accent.
    StateType state;
    const char* round;
    const char* square;
};

// An entry's position is also its index in the button's accents_, so the table must keep exactly
// accent_count entries; setAccent checks this when compiled.
constexpr std::array accents{
    Accent{StateType::Yes, "can_upgrade_button_accent", "can_upgrade_button_accent_square"},
    Accent{StateType::No, "locked_upgrade_button_accent", "locked_upgrade_button_accent_square"},
    Accent{StateType::NoResources, "no_resources_upgrade_button_accent", "no_points_upgrade_button_accent"},
    Accent{StateType::MaxLevel, "max_lvl_button_accent", "max_lvl_button_accent_square"},
    Accent{StateType::NoXp, "no_xp_button_accent", "no_xp_button_accent_square"},
};

// WrongType and Undefined mean that there is nothing to offer here. Any other state, even No or
// MaxLevel, keeps the button visible and lets it be tapped.
bool isOnOffer(StateType state) {
    return state != StateType::WrongType && state != StateType::Undefined;
}

bool isTowerCommand(std::string_view type) {
    return type == "upgrade" || type == "sell" || type == "sell_confirm" || type == "sell_cancel" ||
           type == "move_confirm";
}

bool isHeroSkillCommand(std::string_view type) {
    return type == "upgrade_select" || type == "confirm_reset_special_skills" || type == "reset_special_skills" ||
           type == "cancel_reset_special_skills";
}

// Chosen by the state of the game at the time of the call. OnClick keeps the answer, so a button
// that already has a panel does not ask again.
Ref<Global_Toy_Button_Driver> currentRunePanel() {
    const Central& game = *Central::Instance;
    if (game.state == GameState::InGame) return Monitor::Instance->global_rune_panel;
    return game.level_list->special_skill_button_driver;
}

}  // namespace

void Toy_Button::setState(StateType state) {
    if (!my_button) {
        Log::error("Possibly misconfigured Toy_Button: " + object().name + "\n");
        return;
    }
    if (!my_button->get<Image>()) {
        Log::error("Toy_Button cancel_button is missing an image assignment!\n");
        return;
    }
    current_state = state;
    // Undefined is recorded, but the button keeps its present look: visibility, interactability
    // and accent stay as they were.
    if (state == StateType::Undefined) return;

    my_button->interactable = isOnOffer(state);
    setShown(my_button, isOnOffer(state));
    setAccent(state);
}

// Shows the accent of this state and hides the others. An accent is fetched the first time its
// state comes up; if the pool gives none, the slot stays empty and the next call for that state
// tries again.
void Toy_Button::setAccent(StateType state) {
    static_assert(accents.size() == accent_count);
    for (std::size_t i = 0; i < accent_count; ++i) {
        const bool wanted = accents[i].state == state;
        if (wanted && !accents_[i]) {
            const std::string key = inGame ? accents[i].round : accents[i].square;
            accents_[i] = Zoo::Instance->getObject("GUI/InGame/" + key, true);
            if (accents_[i]) InitAccent(*accents_[i]);
        }
        setShown(accents_[i], wanted);
    }
}

// Runs once for each accent obtained, so the size is that of the button at that moment. The
// helpers are moved to the last place among their siblings, index 5 of 6 for example, to stay
// above the overlay just added.
void Toy_Button::InitAccent(Object& accent) {
    layOver(accent, my_button->object());
    accent.setSize(my_button->object().size());
    if (helpers) helpers->setSiblingIndex(helpers->parent()->childCount() - 1);
}

// Needs both images, and without either one the helpers are not updated. For Yes just
// have_skill_image is active; for NoXp or MaxLevel both are; for WrongType neither.
void Toy_Button::setButtonImage(StateType state) {
    if (!have_skill_image || !do_not_have_skill_image) return;
    have_skill_image->setActive(isOnOffer(state));
    do_not_have_skill_image->setActive(isOnOffer(state) && state != StateType::Yes);
    setHelpers(state);
}

void Toy_Button::setHelpers(StateType state) {
    if (!helpers) return;
    helpers->setActive(isOnOffer(state));
    setShown(upgrade_price, state == StateType::Yes || state == StateType::NoResources);
}

// The panel has to be found before runCommand, which casts it and, for some commands, calls it
// directly.
void Toy_Button::OnClick() {
    if (EagleEyes::blocks("Toy_Button", type + "_" + enumName(effect_type))) return;
    if (!global_rune_panel) global_rune_panel = currentRunePanel();
    blip();
    playClick(runCommand());
}

// Panel commands go first, because they need a particular kind of panel. The cast gives null for
// the other kind or for no panel, and the mismatch is then logged with no action taken. A `type`
// that matches nothing still answers Success.
ClickType Toy_Button::runCommand() {
    if (isTowerCommand(type) || isHeroSkillCommand(type)) {
        auto* tower_panel = dynamic_cast<InGame_Toy_Button_Driver*>(global_rune_panel.get());
        auto* skill_screen = dynamic_cast<LevelList_Toy_Button_Driver*>(global_rune_panel.get());
        if (tower_panel && isTowerCommand(type)) return runTowerCommand(*tower_panel);
        if (skill_screen && isHeroSkillCommand(type)) return runHeroSkillCommand(*skill_screen);
        Log::error(object().name + " gives the command " + type + " to the wrong kind of rune panel");
        return ClickType::Null;
    }
    if (type == "ammo") {
        if (toy_parent && toy_parent->firearm) toy_parent->firearm->AddAmmo(1);
        return ClickType::Null;
    }
    if (type == "toy_selected" || type == "building_selected") {
        SetSelectedToy(!selected);
        return selected ? ClickType::Cancel : ClickType::Success;
    }
    if (type == "reset_skills") {
        if (toy_parent) toy_parent->ResetSkills();
        global_rune_panel->setStuff();
        global_rune_panel->setSelectedButton(nullptr);
        return ClickType::Action;
    }
    if (type == "global_rune_panel_info") global_rune_panel->toggleInfo();
    return ClickType::Success;
}

ClickType Toy_Button::runTowerCommand(InGame_Toy_Button_Driver& panel) {
    if (type == "upgrade") return selectOrUpgrade(panel);
    if (type == "move_confirm") return panel.moveToy() ? ClickType::Action : ClickType::Error;
    if (type == "sell_confirm") {
        panel.sellToy();
        return ClickType::Action;
    }
    // What remains is "sell" or "sell_cancel", as runCommand lets only tower commands in. Both
    // flip the same question, and differ just in the click they report.
    panel.toggleSell();
    return type == "sell" ? ClickType::Success : ClickType::Cancel;
}

ClickType Toy_Button::runHeroSkillCommand(LevelList_Toy_Button_Driver& screen) {
    if (type == "upgrade_select") {
        screen.setSelectedButton(this);
        return ClickType::Success;
    }
    if (type == "reset_special_skills") {
        screen.resetSkills();
        return ClickType::Action;
    }
    // Mind the names: "confirm_reset_special_skills" opens the question, while
    // "reset_special_skills", handled above, carries the reset out. The cancel command closes the
    // question.
    const bool asking = type == "confirm_reset_special_skills";
    screen.setConfirmSellPanel(asking);
    return asking ? ClickType::Action : ClickType::Cancel;
}

// The first tap on a skill selects it and a second one buys it, provided that its state is Yes. A
// second tap in any other state clears the selection instead. After a purchase the panel is
// refreshed and the same button selected again, and the tower's small panel is updated too.
ClickType Toy_Button::selectOrUpgrade(InGame_Toy_Button_Driver& panel) {
    if (!toy_parent) return ClickType::Null;
    if (selected) {
        if (current_state != StateType::Yes) {
            panel.setSelectedButton(nullptr);
            return ClickType::Null;
        }
        toy_parent->UpgradeRune(toy_parent->toy_type, effect_type);
        setButtonImage(StateType::Yes);
        panel.setStuff();
    }
    panel.setSelectedButton(this);
    if (toy_parent->rune_buttons) toy_parent->rune_buttons->UpdateMe();
    return ClickType::Success;
}

}  // namespace ombrevale
