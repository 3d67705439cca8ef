/*
 * Enters the controls in the registry, along with many components whose headers lie under screens.
 * `operation` ties a string to a method and `needs` ties one to a data member, and both are
 * chained onto the entry that `add` answers. The compiler checks the member pointers but not the
 * strings, so a misspelt string still builds. Members named this way must be accessible from here.
 */
#include "app/components/components.h"
#include "content/events/button_event.h"
#include "controls/build/island_floating_button_driver.h"
#include "controls/build/mobile_toy_button.h"
#include "controls/build/my_draggable_button.h"
#include "controls/items/my_selected_skill_button.h"
#include "controls/items/my_special_button.h"
#include "controls/items/my_wish_button.h"
#include "controls/items/toy_scroll_driver.h"
#include "controls/rewards/reward_button.h"
#include "controls/rewards/reward_list_toy_button_driver.h"
#include "controls/runes/in_game_toy_button_driver.h"
#include "controls/runes/level_list_toy_button_driver.h"
#include "controls/runes/mini_toy_button_driver.h"
#include "controls/runes/toy_button.h"
#include "controls/runes/toy_button_driver.h"
#include "controls/spy_glass.h"
#include "controls/visuals/glowy_randomizer.h"
#include "monsters/hit_me.h"
#include "platform/drawing/sprite_renderer.h"
#include "platform/scene/component_registry.h"
#include "platform/widgets/button.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "screens/enemy_info/enemy_button.h"
#include "screens/enemy_info/enemy_description_driver.h"
#include "screens/enemy_info/enemy_description_label.h"
#include "screens/floating/floaty.h"
#include "screens/floating/hit_me_status_bar.h"
#include "screens/floating/stat_change_floaty.h"
#include "screens/labels/my_label.h"
#include "screens/layout/fit_to_text.h"
#include "screens/layout/generic_panel.h"
#include "screens/layout/keep_on_screen.h"
#include "screens/motion/fade_me.h"
#include "screens/motion/global_tweener.h"
#include "screens/motion/soft_tweener.h"
#include "screens/selection/monitor.h"
#include "screens/selection/range_indicator.h"
#include "stats/skills/special_skill.h"
#include "towers/island_button.h"
#include "towers/toy.h"

namespace ombrevale {

void registerControls(ComponentRegistry& registry) {
    // This and several entries below come from screens headers. Look here as well before adding a
    // component to registerScreens, since both functions fill the same registry.
    registry.add<Monitor>();
    registry.add<Range_Indicator>();
    registry.add<SpyGlass>();

    registry.add<Floaty>();
    registry.add<Stat_Change_Floaty>();
    registry.add<HitMeStatusBar>();
    // The member is a template argument and the string an ordinary one. Renaming FitToText::text
    // alone stops the build here, which is the moment to decide whether the string, and the data
    // that uses it, should change too.
    registry.add<FitToText>().needs<&FitToText::text>("text");
    registry.add<KeepOnScreen>();

    registry.add<Enemy_Button>();
    registry.add<EnemyDescriptionDriver>()
        .needs<&EnemyDescriptionDriver::panel>("panel")
        .needs<&EnemyDescriptionDriver::label>("label");
    registry.add<EnemyDescriptionLabel>();
    // No header of this name is included: the type comes in through one of the other headers.
    registry.add<EnemyDescriptionGroup>();

    // Operations and needs can be chained in either order, as this entry and the next show.
    registry.add<MyWishButton>()
        .operation("OnClick", &MyWishButton::OnClick)
        .needs<&MyWishButton::my_button>("my_button");
    registry.add<MySpecialButton>()
        .needs<&MySpecialButton::my_button>("my_button")
        .operation("OnClick", &MySpecialButton::OnClick)
        .operation("DoStuff", &MySpecialButton::DoStuff);
    // Clicking and cancelling are entered as two operations, so either can be named without the
    // other.
    registry.add<MySelectedSkillButton>()
        .operation("OnClick", &MySelectedSkillButton::OnClick)
        .operation("cancelSkill", &MySelectedSkillButton::cancelSkill);
    registry.add<Toy_Scroll_Driver>().operation("IncrementPanel", &Toy_Scroll_Driver::IncrementPanel);
    registry.add<RewardButton>().operation("OnClick", &RewardButton::OnClick);
    registry.add<RewardList_Toy_Button_Driver>().operation("Toggle", &RewardList_Toy_Button_Driver::Toggle);

    registry.add<Toy_Button>().operation("OnClick", &Toy_Button::OnClick);
    // The strings keep the capitals of the methods: `toggleInfo` here, but `Toggle` for the reward
    // list above.
    registry.add<Toy_Button_Driver>()
        .operation("toggleInfo", &Toy_Button_Driver::toggleInfo)
        .operation("toggleDrillDown", &Toy_Button_Driver::toggleDrillDown);
    // Shares the name `toggleInfo` with Toy_Button_Driver, but has no `toggleDrillDown` entry.
    // Operations belong to the type they are chained to, so equal names on two types do not clash
    // in this code.
    registry.add<InGame_Toy_Button_Driver>()
        .operation("toggleInfo", &InGame_Toy_Button_Driver::toggleInfo)
        .needs<&InGame_Toy_Button_Driver::xp_bar>("xp_bar")
        .needs<&InGame_Toy_Button_Driver::ammo_bar>("ammo_bar");
    registry.add<LevelList_Toy_Button_Driver>();
    registry.add<Mini_Toy_Button_Driver>();

    // Six members are listed as needed. A member added to the class is not picked up by itself; it
    // takes another `needs` line here.
    registry.add<Island_Floating_Button_Driver>()
        .operation("buildSelectedTower", &Island_Floating_Button_Driver::buildSelectedTower)
        .operation("OnEnabled", &Island_Floating_Button_Driver::OnEnabled)
        .needs<&Island_Floating_Button_Driver::selected_button_image>("selected_button_image")
        .needs<&Island_Floating_Button_Driver::selected_island_image>("selected_island_image")
        .needs<&Island_Floating_Button_Driver::selected_tower_button>("selected_tower_button")
        .needs<&Island_Floating_Button_Driver::description_group>("description_group")
        .needs<&Island_Floating_Button_Driver::description_bg>("description_bg")
        .needs<&Island_Floating_Button_Driver::description_text>("description_text");
    // The click is entered as `OnMyOwnClick`; `OnClick`, the name that Toy_Button uses, is not
    // entered for this type here.
    registry.add<Mobile_Toy_Button>()
        .operation("OnMyOwnClick", &Mobile_Toy_Button::OnMyOwnClick)
        .needs<&Mobile_Toy_Button::driver>("driver");
    // The one operation in this function whose string differs from its method: `OnEnabled` leads
    // to InitMe. Someone who searches for the string alone will not find the method, and renaming
    // InitMe must leave the string as it is.
    registry.add<MyDraggableButton>().operation("OnEnabled", &MyDraggableButton::InitMe);
}

}  // namespace ombrevale
