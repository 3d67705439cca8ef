/*
 * Switches the canvas between screens and opens the menu over them. PlaceState works in a fixed
 * order: it points current_GUIState at the screen's entry, stops the old status refresh, stores
 * gameState, and then clears and places pieces. Elements come from one name index that
 * indexElements fills in onCreate, so placing finds nothing before that. PlaceMenu picks its
 * buttons by gameState without changing it, which is why gameState has to be stored before
 * PlaceState calls it.
 */
#include "screens/eagle_eyes.h"

#include <algorithm>

#include "controls/runes/in_game_toy_button_driver.h"
#include "controls/widget_parts.h"
#include "flow/central.h"
#include "flow/moon.h"
#include "flow/noisemaker.h"
#include "flow/peripheral.h"
#include "platform/core/log.h"
#include "platform/system/device.h"
#include "saves/multi_level_state_saver.h"
#include "saves/save_state.h"
#include "screens/labels/my_label.h"
#include "screens/layout/generic_panel.h"
#include "screens/level_list.h"
#include "screens/motion/fade_me.h"

namespace ombrevale {
namespace {

constexpr float title_delay = 0.1f;

void playIntroMusic() {
    if (Noisemaker::Instance) Noisemaker::Instance->playIntroMusic();
}

/// The chosen slot's mid-level state of that kind, if it can be resumed.
std::shared_ptr<SaveState> resumable(SaveWhen kind) {
    // A missing saver, slot or state and an invalid state all end in null, so callers can use the
    // answer as a plain yes or no.
    const Ref<MultiLevelStateSaver> saver = Central::Instance->game_saver;
    const SaveGame* slot = saver ? saver->getCurrentGame() : nullptr;
    const std::shared_ptr<SaveState> state = slot ? slot->getMidLevelState(kind) : nullptr;
    return state && state->isValid() ? state : nullptr;
}

// SaveGamePanel and LoadSnapshot take the empty list, because placeButton deals with them itself.
std::vector<std::string> elementsOf(MenuButton button, bool full_background) {
    switch (button) {
        case MenuButton::Start: return {"mainmenu_play"};
        case MenuButton::Continue: return {"mainmenu_continue"};
        case MenuButton::Quit: return {"mainmenu_quit"};
        case MenuButton::QuitCorner: return {"mainmenu_quit_corner"};
        case MenuButton::ToMainMenu: return {"mainmenu_to_mainmenu"};
        case MenuButton::LoadStartLevelSnapshot: return {"mainmenu_restartlevel"};
        case MenuButton::ToMap: return {"mainmenu_to_map", "mainmenu_confirm_to_map"};
        case MenuButton::Settings:
            if (full_background) return {"mainmenu_sound", "mainmenu_music"};
            return {"mainmenu_discord", "mainmenu_feedback", "mainmenu_privacy_policy", "mainmenu_sound_ingame",
                    "mainmenu_music_ingame"};
        default: return {};
    }
}

}  // namespace

void EagleEyes::onCreate() {
    // A director that fails to claim Instance gets no index, and onStart turns it away by the same
    // test.
    if (claimInstance()) indexElements();
}

void EagleEyes::onStart() {
    if (Instance != this) return;
    Device::keepScreenAwake();
    ClearGUI(GameState::Null);
    startRoutine(placeTitleSoon());
    InitScreenSize();
}

void EagleEyes::indexElements() {
    for (GUIState& screen : GUI_states) {
        if (!screen.bucket) continue;
        if (!screen.fademe) screen.fademe = screen.bucket->get<FadeMe>();
        for (Object* element : screen.bucket->childList()) {
            // One map serves all screens, so element names must differ across buckets too. emplace
            // leaves the existing entry alone, and PlaceElement cannot reach the later namesake.
            if (!elements.emplace(element->name, element).second) {
                Log::error("There are two screen elements named " + element->name + "; keeping the first");
            }
        }
    }
}

Routine EagleEyes::placeTitleSoon() {
    co_await WaitForRealSeconds{title_delay};
    PlaceState(GameState::MainMenu);
}

const GUIState& EagleEyes::getState(GameState state) const {
    // Searches from the back, so of two entries for one state the later wins. An unlisted state
    // gets emptyState, which spares callers a null check.
    const auto last = std::find_if(GUI_states.rbegin(), GUI_states.rend(),
                                   [state](const GUIState& screen) { return screen.state == state; });
    return last == GUI_states.rend() ? emptyState : *last;
}

void EagleEyes::ClearGUI(GameState state) {
    ClearGUI(state == GameState::Null ? gameState : state, true);
}

void EagleEyes::ClearGUI(GameState state, bool clear_events) {
    // Walks the canvas and not GUI_states, so a bucket that no screen lists is cleared too. Just
    // the pieces are switched off: PlaceElement switches on nothing above them, so an element
    // turned off here would stay dark.
    for (const Ref<Object>& bucket : canvas->children()) {
        if (isSpared(*bucket, state, clear_events)) continue;
        for (const Ref<Object>& element : bucket->children()) {
            for (const Ref<Object>& piece : element->children()) piece->setActive(false);
        }
    }
}

bool EagleEyes::isSpared(const Object& bucket, GameState state, bool clear_events) const {
    // Buckets are matched by name, so a screen's bucket must bear exactly the name that enumName
    // gives its state. The Loading bucket is spared for every state.
    if (bucket.name == enumName(GameState::Loading) || bucket.name == enumName(state)) return true;
    if (reportBugUI && reportBugUI->parent() == &bucket) return true;
    // The tower pages are put away by putAwayLevelPanels, through the active flag of their parent,
    // and not by clearing.
    if (global_rune_panel && global_rune_panel->object().parent() == &bucket) return true;
    return !clear_events && (events == &bucket || ui_events == &bucket || world_space_events == &bucket);
}

Ref<Object> EagleEyes::PlaceElement(const std::string& what, bool active) {
    const auto found = elements.find(what);
    if (found == elements.end() || !found->second) {
        Log::error("PlaceElement failed to find " + what + "\n");
        return nullptr;
    }
    const std::vector<Ref<Object>> pieces = found->second->children();
    for (const Ref<Object>& piece : pieces) piece->setActive(active);
    // Callers search this piece for their widget, so the order of an element's pieces matters: the
    // one that carries the widget has to come last.
    return pieces.empty() ? nullptr : pieces.back();
}

bool EagleEyes::DisableElement(const std::string& what, bool active) {
    // With no screen placed yet this counts as done, so false means that the current screen has no
    // label on an object of that name.
    if (!current_GUIState) return true;
    for (const Ref<MyLabel>& label : current_GUIState->labels) {
        if (!label || label->object().name != what) continue;
        label->SetActive(active);
        return true;
    }
    return false;
}

void EagleEyes::PlaceState(GameState state) {
    // The pointer leads into GUI_states, so that list must not be resized afterwards. It is set
    // first because the label updates made while placing the level read it.
    current_GUIState = &getState(state);
    stopTask(status_refresh_);
    gameState = state;
    // A new screen ends the in-level menu.
    putAwayLevelPanels(false);
    setShown(showOnMainMenu, state == GameState::MainMenu);

    switch (state) {
        case GameState::MainMenu:
            ClearGUI(state);
            PlaceMenu(true);
            break;
        case GameState::InGame: placeInGame(); break;
        case GameState::Won:
            ClearGUI(state);
            fadeIn(state);
            PlaceElement("won");
            break;
        case GameState::Lost: placeLost(); break;
        case GameState::WonGame:
            ClearGUI(state);
            PlaceElement("won_game");
            break;
        case GameState::LevelList: placeLevelList(); break;
        case GameState::Loading:
        case GameState::LoadingWave: ClearGUI(state); break;
        // Any other state still becomes gameState and supplies the labels, but the pieces on the
        // canvas stay as they are.
        default: break;
    }
}

void EagleEyes::fadeIn(GameState state) const {
    if (const Ref<FadeMe> fader = getState(state).fademe) fader->FadeIn();
}

void EagleEyes::placeLost() {
    ClearGUI(GameState::Lost);
    fadeIn(GameState::Lost);
    // Before the page shows, since that is when it arranges its buttons.
    setShown(LostGoBack2Waves, resumable(SaveWhen::GoBack2) != nullptr);
    setShown(LostGoBack1Wave, resumable(SaveWhen::GoBack1) != nullptr);
    PlaceElement("lost");
}

void EagleEyes::placeLevelList() {
    ClearGUI(GameState::LevelList);
    playIntroMusic();
    fadeIn(GameState::LevelList);
    PlaceElement("levellist_bg");

    LevelList& list = *Central::Instance->level_list;
    list.setLevelInfo(-1);
    for (const char* element : {"levellist_mainmenu", "levellist_panel", "levellist_info"}) PlaceElement(element);
    // With getActualMaxLvl at 0 none of these extras appears, at 1 just the marketplace button,
    // and from 2 the special skill flag and button as well.
    if (list.getActualMaxLvl() > 1) {
        PlaceElement("special_skill_upgrade_available_flag");
        PlaceElement("special_skill_panel_button");
    }
    if (list.getActualMaxLvl() > 0) PlaceElement("marketplace_panel_button");
    list.SetStuff();
}

void EagleEyes::PlaceMenu(bool open) {
    using enum MenuButton;
    menu = open;
    if (!open) {
        ClearGUI(GameState::Null, false);
        putAwayLevelPanels(false);
        // An open tower page keeps the pause that it holds; otherwise the level goes on at normal speed.
        const bool tower_panel_open = global_rune_panel && global_rune_panel->show;
        if (gameState == GameState::InGame && !tower_panel_open) Peripheral::Instance->ChangeTime(TimeScale::Normal);
        return;
    }

    // Opening pauses on every screen, the title included, while closing changes the speed just for
    // a level.
    Peripheral::Instance->ChangeTime(TimeScale::Pause);
    if (gameState == GameState::Lost) {
        PlaceButtons(true, {LoadSnapshot});
    } else if (gameState == GameState::InGame) {
        putAwayLevelPanels(true);
        std::vector buttons{Continue, Quit, ToMap, LoadStartLevelSnapshot, Settings};
        if (Central::Instance->saved_level != -1) buttons.push_back(LoadSnapshot);
        PlaceButtons(false, buttons);
    } else {
        playIntroMusic();
        PlaceButtons(true, {QuitCorner, SaveGamePanel, Settings});
    }
    fadeIn(GameState::MainMenu);
}

// The in-level menu only dims the level, and its buttons would stand across the cards of a tower page or of the build
// ring. So it puts the pages and the ring away while it is open, and gives them back as they were.
void EagleEyes::putAwayLevelPanels(bool away) const {
    if (!global_rune_panel) return;
    // Switching the parent leaves each child's own active flag alone, so a page that was closed
    // before is still closed when the parent comes back.
    if (const Ref<Object> panels = global_rune_panel->object().parent()) panels->setActive(!away);
}

void EagleEyes::PlaceButtons(bool full_background, const std::vector<MenuButton>& buttons) {
    if (full_background) {
        PlaceElement("mainmenu_bg");
    } else {
        PlaceElement("mainmenu_transparent_bg");
        PlaceElement("mainmenu_button_bg");
    }
    for (const MenuButton button : buttons) placeButton(button, full_background);
    // Comes last so that the panel is updated with its buttons already shown.
    if (mainMenuPanel) mainMenuPanel->UpdatePanel();
}

void EagleEyes::placeButton(MenuButton button, bool full_background) {
    for (const std::string& element : elementsOf(button, full_background)) PlaceElement(element);
    // Must follow the loop above, which shows the pieces of mainmenu_confirm_to_map; the question
    // itself waits hidden until it is asked for.
    if (button == MenuButton::ToMap) DisplayConfirmPanel(MenuButton::ToMap, false);
    if (button == MenuButton::LoadSnapshot) placeSnapshotButtons();
    if (button == MenuButton::SaveGamePanel) Central::Instance->game_saver->EnableMe(true);
}

void EagleEyes::placeSnapshotButtons() {
    // Goes by Central's state, not by gameState. Outside a level the next line returns, so Moon is
    // read just where a level is running.
    if (Central::Instance->state == GameState::MainMenu) PlaceElement("mainmenu_play");
    if (Central::Instance->state != GameState::InGame) return;

    const Moon& moon = *Moon::Instance;
    if (resumable(SaveWhen::MidLevel) && moon.WaveInProgress) PlaceElement("mainmenu_restartwave");
    if (resumable(SaveWhen::GoBack2)) PlaceElement("mainmenu_goback2waves");
    const std::shared_ptr<SaveState> previous = resumable(SaveWhen::GoBack1);
    // Offered when it leads back to an earlier wave: a state saved at wave 4 gives the button
    // during wave 5, but not while wave 4 is still current.
    if (previous && previous->current_wave < moon.current_wave) PlaceElement("mainmenu_goback1wave");
}

void EagleEyes::DisplayConfirmPanel(MenuButton type, bool shown) {
    const auto first = std::ranges::find(confirm_panels, type, &ConfirmPanel::type);
    if (first != confirm_panels.end()) setShown(first->panel, shown);
}

void EagleEyes::ClearInfo() {
    if (infobox) infobox->destroy();
    // Emptied so that a second call finds nothing to destroy.
    infobox = nullptr;
}

void EagleEyes::DisplayInfo(const std::string& name) {
    if (infobox && infobox->name != "infobox_" + name) ClearInfo();
}

void EagleEyes::toggleReportBugIU() {
    if (!reportBugUI) return;
    reportBugUI->setActive(!reportBugUI->activeSelf());
    Peripheral::Instance->Pause(true);
}

}  // namespace ombrevale
