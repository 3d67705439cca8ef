/*
 * Hands the component registry the screen-level component types, then the buttons, toggles and
 * other inputs. An entry pairs a C++ type with string names: operation ties a name to a member
 * function, and needs ties a name to a data member passed as a template argument. Both calls chain
 * onto the result of add, so a name belongs to the type at the head of its statement.
 * registerScreens registers the screens itself and then calls the file-local registerButtons.
 */
#include "app/components/components.h"
#include "content/events/button_event.h"
#include "controls/build/island_floating_button_driver.h"
#include "controls/buttons/button_timer.h"
#include "controls/buttons/clear_background.h"
#include "controls/buttons/difficulty_button.h"
#include "controls/buttons/enable_button.h"
#include "controls/buttons/ff_button.h"
#include "controls/buttons/my_button.h"
#include "controls/buttons/my_fast_forward_button.h"
#include "controls/buttons/my_save_game_button.h"
#include "controls/buttons/my_toggle.h"
#include "controls/buttons/slow_button.h"
#include "controls/buttons/sound_buttons.h"
#include "controls/items/toy_scroll_driver.h"
#include "controls/rewards/reward_list_toy_button_driver.h"
#include "controls/runes/in_game_toy_button_driver.h"
#include "controls/runes/level_list_toy_button_driver.h"
#include "platform/scene/component_registry.h"
#include "platform/widgets/button.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "saves/multi_level_state_saver.h"
#include "screens/dynamic_loading_background.h"
#include "screens/eagle_eyes.h"
#include "screens/labels/my_label.h"
#include "screens/layout/generic_panel.h"
#include "screens/level_list.h"
#include "screens/motion/fade_me.h"
#include "screens/motion/soft_tweener.h"
#include "screens/overlays/developer_only.h"
#include "screens/overlays/display_whatever.h"
#include "screens/overlays/save_notice.h"
#include "screens/overlays/tween_counter.h"
#include "screens/set_level_panel.h"
#include "screens/settings_panel.h"
#include "screens/texts/set_language.h"
#include "screens/time_of_day_indicator.h"
#include "services/market/marketplace_driver.h"

namespace ombrevale {
namespace {

void registerButtons(ComponentRegistry& registry) {
    // The string and the method are separate arguments and may differ: the name OnEnabled leads to
    // InitMe. Renaming the method in C++ therefore does not rename the operation.
    registry.add<MyButton>().operation("OnClick", &MyButton::OnClick).operation("OnEnabled", &MyButton::InitMe);
    registry.add<MySelectable>().operation("OnClicked", &MySelectable::OnClicked);
    registry.add<DifficultyButton>().operation("OnClicked", &DifficultyButton::OnClicked);
    registry.add<MyToggleGroup>();
    registry.add<MyToggle>().operation("onValueChanged", &MyToggle::onValueChanged);
    registry.add<MyInputField>().operation("onValueChanged", &MyInputField::onValueChanged);
    registry.add<MyFastForwardButton>();
    registry.add<FFButton>();
    registry.add<SoundButtons>().operation("updateButtons", &SoundButtons::updateButtons);
    registry.add<EnableButton>();
    registry.add<ClearBackground>();
    // The field goes in as a pointer to member, so the compiler rejects a field that Slow_Button
    // lacks, while the string beside it is plain text that has to be kept right by hand.
    registry.add<Slow_Button>().needs<&Slow_Button::pop_up>("pop_up");
    registry.add<Button_Timer>();
    registry.add<Button_Event>().operation("OnClick", &Button_Event::OnClick);
    // One statement carries all three operations; a semicolon after an earlier one would cut the
    // later ones off from MySaveGameButton.
    registry.add<MySaveGameButton>()
        .operation("OnInputSetSelectedToy", &MySaveGameButton::OnInputSetSelectedToy)
        .operation("OnInputDeleteSaveGame", &MySaveGameButton::OnInputDeleteSaveGame)
        .operation("OnInputCopyPreMadeSaveGame", &MySaveGameButton::OnInputCopyPreMadeSaveGame);
}

}  // namespace

void registerScreens(ComponentRegistry& registry) {
    // One chain may mix both kinds of entry in any number: here one method and five fields are
    // named for the same type.
    registry.add<EagleEyes>()
        .operation("toggleReportBugIU", &EagleEyes::toggleReportBugIU)
        .needs<&EagleEyes::canvas>("canvas")
        .needs<&EagleEyes::global_rune_panel>("global_rune_panel")
        .needs<&EagleEyes::floating_tower_scroll_driver>("floating_tower_scroll_driver")
        .needs<&EagleEyes::events>("events")
        .needs<&EagleEyes::ui_events>("ui_events");
    registry.add<LevelList>()
        .needs<&LevelList::level_panel>("level_panel")
        .operation("toggleNoXpReq", &LevelList::toggleNoXpReq)
        .operation("toggleTestMode", &LevelList::toggleTestMode);
    registry.add<SetLevelPanel>();
    registry.add<SetLanguage>();
    registry.add<Settings_Panel>();
    registry.add<DynamicLoadingBackground>()
        .needs<&DynamicLoadingBackground::parent>("parent")
        .needs<&DynamicLoadingBackground::image>("image");
    registry.add<TimeOfDayIndicator>();
    registry.add<DeveloperOnly>();
    registry.add<DisplayWhatever>();
    registry.add<SaveNotice>().needs<&SaveNotice::view>("view").needs<&SaveNotice::text>("text");
    registry.add<TweenCounter>();
    // The helper has internal linkage, so without this call none of the button types would be
    // registered.
    registerButtons(registry);
}

}  // namespace ombrevale
