/*
 * Tests what the player picks up and uses inside a level: potions, skill buttons and the cards
 * that describe enemies. They share one selection, so a tap on one thing puts the others away, and
 * a potion is drunk by the second tap in a row. The fixtures reach the inventory, a button's armed
 * state or a new badge directly, while the rest goes through taps. Pausing and what covers what
 * are checked for the badge of a new monster.
 */
#include "controls/controls_test.h"

#include "controls/items/my_special_button.h"
#include "controls/items/my_wish_button.h"
#include "controls/spy_glass.h"
#include "flow/peripheral.h"
#include "flow/zoo.h"
#include "monsters/hit_me.h"
#include "platform/drawing/camera.h"
#include "platform/input/pointer.h"
#include "platform/widgets/image.h"
#include "screens/eagle_eyes.h"
#include "screens/enemy_info/enemy_description_label.h"
#include "screens/selection/monitor.h"
#include "stats/runes/rune.h"
#include "stats/skills/special_skill.h"
#include "stats/wishes/inventory.h"
#include "stats/wishes/variable_stat.h"
#include "towers/skills/interactable.h"
#include "towers/toy.h"

namespace ombrevale {
namespace {

class Potions : public ControlsTest {
protected:
    static Inventory& inventory() { return *Peripheral::Instance->my_inventory; }
};

class SkillButtons : public ControlsTest {
protected:
    // Reads the state behind the button and not its looks. The button must exist and hold a skill,
    // so giveSkill has to come first.
    static bool armed(const std::string& button) {
        return find(button).get<MySpecialButton>()->my_special->my_interactable->am_active;
    }
};

class EnemyInfo : public ControlsTest {
protected:
    /// A new monster's badge, as a level's scripted event shows it, low on the right.
    Object& showBadge(const std::string& kind) {
        // Takes the notice from the pool and hangs it where the level's events go. The type is set
        // before the step, so that the frame already shows the right monster.
        Object& notice = *Zoo::Instance->getObject("Tutorial/Descriptions/generic_enemy_description", true);
        notice.setParent(EagleEyes::Instance->events, false);
        const Ref<EnemyDescriptionLabel> label = notice.get<EnemyDescriptionLabel>();
        label->setType(kind);
        label->button->setLocalPosition(Vec2{0, -4.5f});
        step();
        return notice;
    }
};

TEST_F(Potions, TheSecondTapDrinksAndTheLastOneFreesItsSlot) {
    startLateLevel();
    const float full_health = Peripheral::Instance->health;
    std::string reported;
    MyWishButton::onButtonClicked.subscribe(
        &inventory(), [&](const std::string& kind, const std::string& strength) { reported = kind + " " + strength; });

    // More stacks than there are slots pass through the first one.
    for (int stack = 0; stack < 12; ++stack) {
        // Health is put one below full in each round, so that the potion's single point has
        // something to heal and brings it back to exactly full.
        Peripheral::Instance->SetHealth(full_health - 1, false);
        inventory().AddWish(WishType::MoreHealth, 1, 1);
        click("potion_1");
        ASSERT_TRUE(isShown("potion_1/GUI/tiny_info/tiny_info"));
        ASSERT_EQ(Peripheral::Instance->health, full_health - 1);
        // Cleared between the taps, so the report checked below can come only from the second one.
        // The first tap shows the description and must not heal.
        reported.clear();
        click("potion_1");
        ASSERT_EQ(Peripheral::Instance->health, full_health);
        ASSERT_EQ(reported, "MoreHealth 1");
        ASSERT_FALSE(isShown("potion_1"));
    }
}

TEST_F(Potions, AnotherSelectionInBetweenStartsTheTapsOver) {
    startLateLevel();
    inventory().AddWish(WishType::MoreDamage, 1, 2);
    click("potion_1");
    // The tap on the ground drops the selection, so the next tap on the potion is a first one
    // again and the count stays at 2. Only the tap after that drinks, leaving 1.
    tapGround();
    click("potion_1");
    EXPECT_EQ(textOf("potion_1/count"), "2");
    click("potion_1");
    EXPECT_EQ(textOf("potion_1/count"), "1");
    EXPECT_FLOAT_EQ(Peripheral::Instance->getStat(WishType::MoreDamage)->getStat(), 1.3f);
}

TEST_F(Potions, ExperienceGoesToTheTowerTappedNext) {
    startLateLevel();
    const Toy& tower = build("airy_tower");
    inventory().AddWish(WishType::MoreXP, 1, 1);
    // This potion needs a tower, so a second tap on it does not drink but puts it away, and the
    // game is no longer ready to give experience.
    click("potion_1");
    click("potion_1");
    EXPECT_FALSE(Peripheral::Instance->canAddXpPercent());

    click("potion_1");
    // With the potion selected, the tap on the tower is spent on the experience: the tower gains
    // 50 and its page does not open.
    tapTower(tower);
    EXPECT_EQ(tower.rune->xp, 50);
    EXPECT_FALSE(isShown("airy_page"));

    // The slot's next stack does not inherit the selection.
    inventory().AddWish(WishType::MoreDamage, 1, 1);
    // The new stack takes the slot that was just emptied. One tap must only select it, so its
    // count stays at 1; an inherited selection would have drunk it.
    click("potion_1");
    EXPECT_EQ(inventory().GetWishCount(WishType::MoreDamage), 1);
}

TEST_F(Potions, ThePagerSkipsAnEmptyPage) {
    startLateLevel();
    const auto pagesAfterATap = [this] {
        click("potion_pager");
        return std::pair(isShown("potions_1"), isShown("potions_2"));
    };
    inventory().AddWish(WishType::MoreDamage, 1, 1);
    // One stack leaves the second page empty, so the pager goes from the first page to none and
    // back to the first.
    EXPECT_EQ(pagesAfterATap(), std::pair(false, false));
    EXPECT_EQ(pagesAfterATap(), std::pair(true, false));

    // Potions of different strengths do not share a stack, so these five with the one before make
    // six and reach the second page. The round is now first, second, none.
    for (const float strength : {1, 2, 3, 4, 5}) inventory().AddWish(WishType::MoreDreams, strength, 1);
    EXPECT_EQ(pagesAfterATap(), std::pair(false, true));
    EXPECT_EQ(pagesAfterATap(), std::pair(false, false));
}

TEST_F(Potions, TapsOnTheMapAndTheTowerPanelLeaveThePagersChoice) {
    startLateLevel();
    const Toy& tower = build("airy_tower");
    const auto pages = [] { return std::pair(isShown("potions_1"), isShown("potions_2")); };
    // Six stacks are enough to fill the first page and begin the second, which the pager then
    // shows.
    for (const float strength : {1, 2, 3, 4, 5, 6}) inventory().AddWish(WishType::MoreDreams, strength, 1);
    click("potion_pager");
    ASSERT_EQ(pages(), std::pair(false, true));

    tapGround();
    EXPECT_EQ(pages(), std::pair(false, true));
    // The tower's panel hides the potions for as long as it is open, and closing it must bring
    // back the second page and not the first.
    tapTower(tower);
    EXPECT_EQ(pages(), std::pair(false, false));
    tapTower(tower);
    EXPECT_EQ(pages(), std::pair(false, true));

    // Putting the potions away is a choice too: a tap on the ground must not open them again.
    click("potion_pager");
    tapGround();
    EXPECT_EQ(pages(), std::pair(false, false));
}

TEST_F(SkillButtons, ArmCastAndRecharge) {
    startLateLevel();
    giveSkill(RuneType::Sensible, EffectType::Meteor);
    // The spot is found before the skill is armed, and the cast further down uses it.
    const Vec2 ground = bareGround();
    click("skill_Meteor");
    EXPECT_TRUE(armed("skill_Meteor"));
    // A second tap on an armed skill takes it back without casting, so it can be armed again right
    // away.
    click("skill_Meteor");
    EXPECT_FALSE(armed("skill_Meteor"));

    click("skill_Meteor");
    tapAt(ground);
    runFor(1);
    const SpecialSkill& meteor = *find("skill_Meteor").get<MySpecialButton>()->my_special;
    EXPECT_GT(meteor.remaining_time, 0);
    EXPECT_TRUE(isShown("skill_Meteor/dial"));
    // After the cast the marker must be gone and the camera free again, as both serve only the
    // aiming.
    EXPECT_FALSE(isShown("item_marker"));
    EXPECT_FALSE(Monitor::Instance->my_spyglass->isDisabledByDragButton());
    // During the recharge a tap on the button must not arm the skill.
    click("skill_Meteor");
    EXPECT_FALSE(armed("skill_Meteor"));

    // The wait gets a limit of its own, 200, because a recharge is long; two more frames let the
    // button take notice of its end.
    ASSERT_TRUE(waitUntil([&] { return meteor.remaining_time <= 0; }, 200));
    step(2);
    click("skill_Meteor");
    EXPECT_TRUE(armed("skill_Meteor"));
}

TEST_F(SkillButtons, OnlyOneThingIsSelectedAtATime) {
    startLateLevel();
    giveSkill(RuneType::Sensible, EffectType::Meteor);
    giveSkill(RuneType::Airy, EffectType::Frost);
    Peripheral::Instance->my_inventory->AddWish(WishType::MoreDamage, 1, 1);
    runFor(0.6f);
    click("skill_Meteor");
    // Arming the second skill must disarm the first, and the potion then disarms the second,
    // although it is not a skill itself.
    click("skill_Frost");
    EXPECT_FALSE(armed("skill_Meteor"));
    EXPECT_TRUE(armed("skill_Frost"));
    click("potion_1");
    EXPECT_FALSE(armed("skill_Frost"));
}

TEST_F(EnemyInfo, ATapOnAMonsterDescribesItUntilTheNextSelection) {
    startLateLevel();
    const Ref<HitMe> tank = Peripheral::Instance->makeMonster("Tank", 0, 1, 1);
    ASSERT_TRUE(waitUntil([&] { return canTap(tank->object()); }));
    tap(tank->object());
    ASSERT_TRUE(isShown("enemy_info/enemy_card"));
    EXPECT_EQ(textOf("enemy_card/kind"), "Tank");
    EXPECT_TRUE(textOf("enemy_card/health").starts_with("HP:            "));
    EXPECT_TRUE(textOf("enemy_card/force").starts_with("Armor:      "));
    // The grade is drawn by repeating an image, so a count above zero means that some armour is
    // shown.
    EXPECT_GT(find("enemy_card/force/grade").get<Image>()->repeats.x, 0);

    // The card describes what is selected, so a tap on bare ground closes it.
    tapGround();
    EXPECT_FALSE(isShown("enemy_info/enemy_card"));
}

TEST_F(EnemyInfo, ANewMonstersBadgeUnfoldsPausesAndIsPutAway) {
    startLateLevel();
    // The round with the player's own pause comes last, because it leaves the game paused.
    for (const auto& [kind, paused_by_player] : {std::pair{"Frog", false}, {"Ghost", true}}) {
        SCOPED_TRACE(kind);
        if (paused_by_player) click("ingame_pause/pause");
        const Object& notice = showBadge(kind);
        // bareGround throws when it finds no free spot, so this makes sure that the badge does not
        // block the map around it.
        EXPECT_NO_THROW(bareGround());

        click("new_monster");
        runFor(0.5f);
        EXPECT_TRUE(paused());
        EXPECT_EQ(textOf("unfolded/enemy_card/kind"), kind);
        screenshot("controls_new_monster");
        click("unfolded");
        runFor(0.5f);
        EXPECT_FALSE(notice.activeSelf());
        // Unfolding pauses the game in both rounds. Closing must restore what was there before:
        // running after the first round, still paused after the second.
        EXPECT_EQ(paused(), paused_by_player) << "the player's own pause is handed back";
    }
}

// A question and the menu each dim the whole screen, and a badge lies under that veil like the rest of the level.
TEST_F(EnemyInfo, ABadgeWaitsUnderAQuestionAndUnderTheMenu) {
    startLateLevel();
    const Toy& tower = build("sensible_tower");
    showBadge("Frog");
    const Object& badge = find("new_monster");
    // Shows that the badge can be tapped to begin with; otherwise the checks under the veil would
    // pass for the wrong reason.
    ASSERT_TRUE(canTap(badge));
    struct Case {
        const char* opens;
        const char* cover;  ///< What lies over the badge, veil and all.
        const char* closes;
    };
    for (const auto& [opens, cover, closes] : {Case{"sensible_page/sell", "sell_question", "sell_question/page/no"},
                                               Case{"open_menu", "MainMenu", "menu_continue"}}) {
        SCOPED_TRACE(opens);
        // The sell button is on the tower's page, so that case has to open the page first and put
        // it away afterwards. The menu has its own button and needs neither.
        const bool on_a_page = std::string_view{opens}.starts_with("sensible_page");
        if (on_a_page) tapTower(tower);
        click(opens);
        runFor(0.5f);
        EXPECT_FALSE(canTap(badge));
        // Being out of reach is not enough: what a tap at the badge's centre hits must belong to
        // the question or the menu itself, and not to some other control.
        const Object* hit = Pointer::hitAt(Camera::worldToScreen(badge.worldRect().centre()));
        ASSERT_TRUE(hit);
        EXPECT_TRUE(hit->isInside(find(cover))) << hit->path();
        click(closes);
        if (on_a_page) tapTower(tower);
        // With the cover gone the badge is within reach again, and the game must not have been
        // left paused.
        EXPECT_TRUE(canTap(badge));
        EXPECT_FALSE(paused());
    }
}

}  // namespace
}  // namespace ombrevale
