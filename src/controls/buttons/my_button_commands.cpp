/*
 * Holds the commands behind MyButton. runCommand picks a handler by `type`; the handler reads
 * `content` or `menu_button`, acts on the game's shared instances and returns the click to play.
 * Changes of the game's state go through Central. A handler that recognises nothing still returns
 * a click, so MyButton announces the tap all the same; only levelCommand can refuse outright.
 */
#include "controls/buttons/my_button.h"
#include "controls/buttons/sound_buttons.h"
#include "controls/rewards/reward_list_toy_button_driver.h"
#include "controls/runes/level_list_toy_button_driver.h"
#include "flow/central.h"
#include "flow/noisemaker.h"
#include "flow/peripheral.h"
#include "flow/score_keeper.h"
#include "platform/system/device.h"
#include "saves/multi_level_state_saver.h"
#include "screens/eagle_eyes.h"
#include "screens/level_list.h"
#include "screens/settings_panel.h"
#include "services/market/marketplace_driver.h"

namespace ombrevale {
namespace {

constexpr int developer_score = 820;

void changeState(GameState state, const std::string& content) {
    Central::Instance->changeState(state, content);
}

void saveBetweenLevels() {
    Central::Instance->game_saver->SaveGame(SaveWhen::BetweenLevels);
}

/// Answers whether `content` is one of the commands that set the game's pace.
bool runPaceCommand(const std::string& content) {
    Peripheral& level = *Peripheral::Instance;
    if (content == "Pause") {
        level.TogglePause();
    } else if (content == "FastForward") {
        level.ToggleFast();
    } else if (content == "FastForward_SUPERFAST") {
        level.ChangeTime(TimeScale::SuperFastPress);
    } else if (content == "StartWave") {
        level.StartWave();
    } else {
        return false;
    }
    return true;
}

// Muting also calls Stop, and the pair of buttons is refreshed even when there is no player.
void muteEffects(bool mute) {
    if (const Ref<Noisemaker> player = Noisemaker::Instance) {
        player->setMute(mute);
        if (mute) player->Stop();
    }
    if (const Ref<SoundButtons> pair = EagleEyes::Instance->mySoundButtons) pair->updateButtons();
}

void muteMusic(bool mute) {
    if (const Ref<Noisemaker> player = Noisemaker::Instance) {
        player->setMusicMute(mute);
        if (mute) player->StopMusic();
    }
    if (const Ref<SoundButtons> pair = EagleEyes::Instance->myMusicButtons) pair->updateButtons();
}

}  // namespace

// An unknown type yields ClickType::Null rather than nothing, so listeners of onButtonClicked
// still hear of the tap.
std::optional<ClickType> MyButton::runCommand() {
    if (type == "toy_selected" || type == "selected" || type == "meter_selected") return selectionCommand();
    if (type == "InGame") return inGameCommand();
    if (type == "MainMenu") return mainMenuCommand();
    if (type == "Lost") return lostCommand();
    if (type == "Settings") return settingsCommand();
    if (type == "LevelList") return levelListCommand();
    if (type == "Level") return levelCommand();
    if (type == "Won" || type == "WonGame") return wonCommand();

    if (type == "info") {
        if (parent) parent->destroy();
    } else if (type == "Marketplace") {
        if (const Ref<MarketplaceDriver> market = EagleEyes::Instance->marketplace_driver) market->Init(true);
    } else {
        return ClickType::Null;
    }
    return ClickType::Success;
}

// "toy_selected" selects at every tap and does not read `selected`. "meter_selected" alternates:
// one tap selects and sets the flag, the next clears both the flag and the info. "selected" does
// not set the flag itself; it clears the info when the flag is already set and otherwise does
// nothing.
ClickType MyButton::selectionCommand() {
    if (type == "toy_selected") {
        SetSelectedToy(true);
        return ClickType::Success;
    }
    if (selected) {
        if (type == "meter_selected") selected = false;
        SetSelectedToy(false);
        return ClickType::Cancel;
    }
    if (type == "selected") return ClickType::Null;

    // A content_detail that names no rune type selects with RuneType::Null.
    Peripheral::Instance->SelectToy(content, enumFromName<RuneType>(content_detail).value_or(RuneType::Null));
    selected = true;
    return ClickType::Success;
}

ClickType MyButton::inGameCommand() {
    if (content == "Pause") selected = !selected;
    // Pace commands end the selection and return here; the menu and confirmation commands below
    // leave the selection alone.
    if (runPaceCommand(content)) {
        onSelected(SelectedType::Null, "");
        return content == "StartWave" ? ClickType::Null : ClickType::Success;
    }

    EagleEyes& director = *EagleEyes::Instance;
    if (content == "MainMenu") director.PlaceMenu(true);
    // An Ask and its Cancel name the same MenuButton and differ only in the flag. Content that
    // matches none of these still counts as a success.
    if (content == "AskConfirmRestart") director.DisplayConfirmPanel(MenuButton::LoadStartLevelSnapshot, true);
    if (content == "CancelConfirmRestart") director.DisplayConfirmPanel(MenuButton::LoadStartLevelSnapshot, false);
    if (content == "AskConfirmToMap") director.DisplayConfirmPanel(MenuButton::ToMap, true);
    if (content == "CancelConfirmToMap") director.DisplayConfirmPanel(MenuButton::ToMap, false);
    return ClickType::Success;
}

ClickType MyButton::mainMenuCommand() {
    EagleEyes& director = *EagleEyes::Instance;
    bool cancelled = false;
    switch (menu_button) {
        case MenuButton::Start:
            // Leads to the level list even on "CancelConfirm"; cancelling changes only the click
            // that is returned.
            cancelled = content == "CancelConfirm";
            changeState(GameState::LevelList, content);
            break;
        // Serves both answers to its question: "CancelConfirmToMap" goes to InGame, any other
        // content to the level list.
        case MenuButton::ToMap:
            cancelled = content == "CancelConfirmToMap";
            changeState(cancelled ? GameState::InGame : GameState::LevelList, content);
            break;
        case MenuButton::Continue: director.PlaceMenu(false); break;
        case MenuButton::Settings: director.my_settings_panel->TogglePanel(); break;
        case MenuButton::Quit: changeState(GameState::Quit, content); break;
        case MenuButton::LoadSnapshot:
        case MenuButton::LoadStartLevelSnapshot:
        case MenuButton::LoadLatestGame: changeState(GameState::Loading, content); break;
        case MenuButton::GoBack1:
        // These two pass on the name of their menu_button in place of `content`, so that one case
        // can serve both and the receiver can still tell them apart.
        case MenuButton::GoBack2: changeState(GameState::Loading, enumName(menu_button)); break;
        case MenuButton::Rewards: director.rewards_scroll_driver->Toggle(); break;
        case MenuButton::Play: Central::Instance->game_saver->toggleSaveGamePanel(); break;
        default: break;
    }
    return cancelled ? ClickType::Cancel : ClickType::Success;
}

ClickType MyButton::lostCommand() {
    if (menu_button == MenuButton::Quit) Device::quit();
    // Needs no return of its own: should Device::quit come back, the next test ends the command
    // with the null click.
    if (menu_button != MenuButton::LoadStartLevelSnapshot) return ClickType::Null;
    changeState(GameState::Loading, content);
    return ClickType::Success;
}

ClickType MyButton::settingsCommand() {
    if (content == "VolumePlus" || content == "VolumeMinus") {
        Settings_Panel& settings = *EagleEyes::Instance->my_settings_panel;
        const bool changed = content == "VolumePlus" ? settings.IncreaseVolume() : settings.DecreaseVolume();
        // The panel's own answer picks the click, so a volume step that it answers with false
        // sounds as an error.
        return changed ? ClickType::Success : ClickType::Error;
    }
    if (content == "Mute" || content == "Play") {
        // The comparison doubles as the flag: "Mute" passes true, "Play" false.
        muteEffects(content == "Mute");
    } else if (content == "MuteMusic" || content == "PlayMusic") {
        muteMusic(content == "MuteMusic");
    } else {
        return ClickType::Null;
    }
    return ClickType::Success;
}

ClickType MyButton::levelListCommand() {
    if (menu_button == MenuButton::Inventory) return heroSkillsCommand();
    if (menu_button == MenuButton::ToMainMenu) Central::Instance->changeState(GameState::MainMenu);
    if (menu_button == MenuButton::Start) {
        changeState(GameState::Loading, content);
        // Follows the request to load, so the save is made with that change of state already asked
        // for.
        saveBetweenLevels();
    }
    return ClickType::Success;
}

ClickType MyButton::heroSkillsCommand() {
    if (content == "givemestuff") {
        ScoreKeeper::Instance->SetTotalScore(developer_score);
        saveBetweenLevels();
        return ClickType::Action;
    }

    LevelList_Toy_Button_Driver& screen = *Central::Instance->level_list->special_skill_button_driver;
    // Of the skill screen's commands below, this is the one that saves here; upgrading and
    // choosing return without a save of their own.
    if (content == "cancel") {
        screen.DisableMe();
        saveBetweenLevels();
        return ClickType::Cancel;
    }
    if (content == "upgrade") {
        screen.upgradeSelected();
        return ClickType::Action;
    }
    if (content == "add_chosen_skill") {
        screen.ChooseSelectedSkill();
    } else if (content != "reset_special_skills") {  // The rune upgrade button carries that one out.
        // Reached by any content not matched above, the empty one included.
        screen.SetParent(nullptr);
    }
    return ClickType::Success;
}

// Refuses when the content is no number or when setCurrentLevel declines; OnInput then neither
// raises onButtonClicked nor plays a closing click, and the level list's info stays as it was. The
// number -1 takes the same path as a level: if accepted, "-1" gives Cancel, while "3" gives
// Success.
std::optional<ClickType> MyButton::levelCommand() {
    const std::optional<int> level = parseInt(content);
    if (!level || !Central::Instance->setCurrentLevel(*level)) return std::nullopt;
    Central::Instance->level_list->setLevelInfo(*level);
    return *level == -1 ? ClickType::Cancel : ClickType::Success;
}

ClickType MyButton::wonCommand() {
    Central& central = *Central::Instance;
    // The current level cannot tell: winning the last but one leaves it at the cap too.
    const bool won_last_level = type == "Won" && central.level_just_won >= central.level_list->getLevelCap();
    // On the last level a ToMap button asks for the level list first and for WonGame second, so
    // the order matters. With a cap of 20, having just won 20 leads on to WonGame, while 19 stops
    // at the level list. A button of type "WonGame" skips the second step, and so does not ask for
    // the WonGame state again.
    if (menu_button == MenuButton::ToMap) changeState(GameState::LevelList, content);
    if (won_last_level) central.changeState(GameState::WonGame);
    return ClickType::Success;
}

}  // namespace ombrevale
