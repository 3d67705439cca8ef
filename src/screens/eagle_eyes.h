#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "flow/selected_type.h"
#include "flow/time_scale.h"
#include "platform/core/event.h"
#include "platform/scene/component.h"
#include "screens/gui_state.h"
#include "stats/state_type.h"
#include "towers/toy_type.h"

namespace ombrevale {

class CanvasGroup;
struct Cost;
class Drawable;
class FFButton;
class GenericPanel;
class InGame_Toy_Button_Driver;
class Island_Floating_Button_Driver;
class MarketplaceDriver;
class MyButton;
class MyText;
class RewardList_Toy_Button_Driver;
class Settings_Panel;
class SoundButtons;
class Toy_Scroll_Driver;
struct unitStats;
struct Wish;
struct AspectRatioStat;

/// The screen director: decides what the canvas shows, runs the in-level display and holds the tutorial's tap gate.
///
/// The canvas has three levels. Its children are buckets, one for each screen; theirs are elements, found by name and
/// always active; and theirs are the pieces, which placing shows and clearing hides.
class EagleEyes final : public Component, public Single<EagleEyes> {
public:
    static inline Event<const std::string&, float> onPriceUpdate;  ///< A tower button's kind and its new price.

    GameState gameState = GameState::InGame;  ///< The screen last placed, which an open menu does not change.
    bool menu = false;
    Ref<Object> canvas;
    std::vector<GUIState> GUI_states;
    std::vector<GUIState> GUI_states_scale_only;
    std::vector<ConfirmPanel> confirm_panels;
    Ref<Object> LostGoBack2Waves;
    Ref<Object> LostGoBack1Wave;
    Ref<Object> showOnMainMenu;
    Ref<Object> UIOverlay;
    Ref<Object> reportBugUI;
    Ref<Object> infobox;
    Ref<GenericPanel> mainMenuPanel;
    Ref<MyLabel> health_label;
    /// The in-level controls along the view's lower and upper edges, which hide what of the map lies under them.
    std::vector<Ref<Object>> map_covers;
    std::vector<Ref<FFButton>> ff_buttons;

    // Shared panels, which others reach through the director.
    Ref<Settings_Panel> my_settings_panel;
    Ref<SoundButtons> mySoundButtons;
    Ref<SoundButtons> myMusicButtons;
    Ref<Toy_Scroll_Driver> toy_scroll_driver;
    Ref<Toy_Scroll_Driver> wish_scroll_driver;
    Ref<RewardList_Toy_Button_Driver> rewards_scroll_driver;
    Ref<InGame_Toy_Button_Driver> global_rune_panel;
    Ref<Island_Floating_Button_Driver> floating_tower_scroll_driver;
    Ref<MarketplaceDriver> marketplace_driver;

    // The layers that hold the scripted events' panels and the floating texts.
    Ref<Object> events;
    Ref<Object> world_space_events;
    Ref<Object> ui_events;
    Ref<Object> sskill_events;

    float screen_ratio = 1;      ///< Never below that of the tallest canvas.
    float orthographicSize = 0;  ///< The view's half height for this screen, before a map widens it.
    float orthographicSizeCapped = 0;
    float default_map_x_tiles = 24;
    float default_map_y_tiles = 15;

    // Screens and menus.
    void PlaceState(GameState state);
    /// Hides the pieces of every other screen; Null stands for the current one.
    void ClearGUI(GameState state);
    void ClearGUI(GameState state, bool clear_events);
    /// Shows or hides an element's pieces, and answers the last of them.
    Ref<Object> PlaceElement(const std::string& what, bool active = true);
    bool hasElement(const std::string& what) const { return elements.contains(what); }
    /// Shows or hides a label of the current screen.
    bool DisableElement(const std::string& what, bool active);
    void PlaceMenu(bool open);
    void DisplayConfirmPanel(MenuButton type, bool shown);
    const GUIState& getState(GameState state) const;
    void ClearInfo();
    void DisplayInfo(const std::string& name);
    void toggleReportBugIU();

    // Scaling.
    void InitScreenSize();
    float getScaledCanvasY() const { return scaledCanvasY; }
    float getMapXSize() const { return default_map_x_tiles; }
    float getMapYSize() const { return default_map_y_tiles; }
    /// The rectangles of the shown `map_covers`, in world units from the middle of the view.
    std::vector<Rect> mapCovers() const;
    /// Draws the in-level display at that share of its size for this screen.
    void shrinkInLevelDisplay(float share) const;

    // The in-level display.
    static StateType canBuildToy(const Cost& toy_cost, const std::shared_ptr<unitStats>& toy);
    void PlaceInGameButtons();
    /// Refreshes the tower buttons of one kind, or of all for Null.
    void UpdateToyButtons(const std::string& mytoy, ToyType kind, bool reset);
    void HealthUpdate(float health, bool visual);
    void DreamUpdate(float dreams, bool visual);
    void WishUpdate(const Wish& wish, bool visual);
    void WaveCountUpdate();
    void SelectedToyUpdate(const std::string& name);
    void LabelUpdate(const std::string& content, float value);
    void WaveButton(bool on);
    void UpdateWaveTimer(float time);
    void SetTimeScaleFFButtons(TimeScale type);
    void SetActiveFFButtons(bool set);
    void RunHealthVisual();
    void ResetHealthVisual();
    void RunSavingGameVisual();
    static void SetRowButton(MyLabel* label, bool active, bool selected);

    // The tap gate: while a filter is set, only the control that it names may act.
    /// With `max_taps` above 0, everything is blocked once that many taps have passed.
    void SetUIFilter(const std::string& type, const std::string& content, int max_taps);
    void ResetUIFilter() { SetUIFilter("", "", 0); }
    /// Whether the asking control must not act. Counts the tap when it is the one the filter names.
    bool UIBlocked(const std::string& type, const std::string& content);
    /// Asks the gate, if there is a director.
    static bool blocks(const std::string& type, const std::string& content = "") {
        return Instance && Instance->UIBlocked(type, content);
    }

    std::string UIFilterType;
    std::string UIFilterContent;
    int UIFilterMaximumTaps = 0;
    int UIFilterCurrentTaps = 0;

private:
    void onCreate() override;
    void onStart() override;
    void indexElements();
    Routine placeTitleSoon();
    bool isSpared(const Object& bucket, GameState state, bool clear_events) const;
    void fadeIn(GameState state) const;
    void placeLost();
    void placeLevelList();
    void PlaceButtons(bool full_background, const std::vector<MenuButton>& buttons);
    void placeButton(MenuButton button, bool full_background);
    void placeSnapshotButtons();
    void putAwayLevelPanels(bool away) const;
    void scaleBucket(const GUIState& screen, const AspectRatioStat& row, bool notched) const;

    void placeInGame();
    void PlaceInGameGUI();
    void followLevel();
    std::vector<Ref<MyLabel>> textLabels(const std::string& content, const std::string& type = "") const;
    void writeLabels(const std::string& content, const std::string& text, bool visual = false) const;
    bool updateToyButton(MyLabel& label);
    Routine DoOnPriceUpdate(std::string content, float price);
    Routine flashHurt();
    Routine blinkSaving();
    Routine UpdateInGame();

    const GUIState emptyState{};
    const GUIState* current_GUIState = nullptr;
    std::map<std::string, Ref<Object>> elements;
    float scaledCanvasY = 1;
    Ref<Drawable> health_visual;
    Ref<CanvasGroup> saving_game_visual;
    Ref<MyText> wave_timer;
    bool following_level_ = false;
    TaskId hurt_flash_;
    TaskId saving_blink_;
    TaskId status_refresh_;

    DESCRIBE_FIELDS(EagleEyes, (), canvas, GUI_states, GUI_states_scale_only, confirm_panels, LostGoBack2Waves,
                    LostGoBack1Wave, showOnMainMenu, UIOverlay, reportBugUI, mainMenuPanel, health_label, map_covers,
                    ff_buttons, my_settings_panel, mySoundButtons, myMusicButtons, toy_scroll_driver,
                    wish_scroll_driver, rewards_scroll_driver, global_rune_panel, floating_tower_scroll_driver,
                    marketplace_driver, events, world_space_events, ui_events, sskill_events, default_map_x_tiles,
                    default_map_y_tiles)
};

}  // namespace ombrevale
