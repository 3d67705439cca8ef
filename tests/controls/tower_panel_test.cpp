/*
 * Plays the tower's page, its cards and the gauge on the tower through taps in a late level, and
 * checks what they do to dreams, levels and the pause. Selecting a tower opens its page and holds
 * the pause; a first tap on a skill selects it and shows its card, and further taps buy it. The
 * selection, the purse and the pause outlast a single tap, so the order of taps within a test
 * matters. The last tests look at the developer's card that hangs under a tower.
 */
#include "controls/controls_test.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "controls/runes/mini_toy_button_driver.h"
#include "controls/runes/toy_button.h"
#include "controls/runes/toy_button_driver.h"
#include "flow/peripheral.h"
#include "flow/sun.h"
#include "platform/data/json.h"
#include "platform/data/terms.h"
#include "platform/scene/scene.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "screens/eagle_eyes.h"
#include "screens/selection/monitor.h"
#include "screens/selection/range_indicator.h"
#include "screens/texts/script_localization.h"
#include "stats/runes/rune.h"
#include "towers/island_button.h"
#include "towers/toy.h"

namespace ombrevale {
namespace {

using testing::HasSubstr;
using testing::Not;

class TowerPanel : public ControlsTest {
protected:
    static std::string skill(const std::string& name) { return "sensible_page/upgrade_" + name + "/button"; }
    // Reads the state the button holds at this moment, without tapping it, so tests can see it
    // change as the purse does.
    static StateType stateOf(const std::string& name) { return find(skill(name)).get<Toy_Button>()->current_state; }

    /// A tower with experience for three upgrades.
    Toy& buildVeteran(const std::string& tower = "sensible_tower") {
        Toy& toy = build(tower);
        // The list counts from zero, so entry 2 is the experience for the third upgrade. After
        // three purchases a button reports NoXp.
        toy.rune->xp = toy.rune->xp_reqs[2];
        return toy;
    }
};

TEST_F(TowerPanel, TapsOnATowerOpenAndCloseItAndPauseMeanwhile) {
    startLateLevel();
    const Toy& tower = build("sensible_tower");
    tapTower(tower);
    EXPECT_TRUE(isShown("sensible_page"));
    EXPECT_TRUE(paused());
    // The range circle is scaled to half the tower's range.
    EXPECT_EQ(Monitor::Instance->signal->object().localScale().x, tower.rune->getRange() / 2);

    tapTower(tower);
    EXPECT_FALSE(isShown("sensible_page"));
    EXPECT_FALSE(paused());

    // Clearing the selection with no page open leaves the player's own pause alone.
    click("ingame_pause/pause");
    tapGround();
    EXPECT_TRUE(paused());
}

TEST_F(TowerPanel, APageHandsBackThePauseAsItFoundIt) {
    startLateLevel();
    const Toy& first = build("sensible_tower");
    const Toy& second = build("sensible_tower");
    // The order counts: the paused pass ends by tapping pause again, so the second pass starts
    // with the game running.
    for (const bool paused_by_player : {true, false}) {
        SCOPED_TRACE(paused_by_player);
        if (paused_by_player) click("ingame_pause/pause");
        tapTower(first);
        // The first page already holds the pause here. What is handed back must be the state from
        // before the first page, not the pause that page made.
        tapTower(second);  // Another tower's page while one is open.
        EXPECT_TRUE(paused());
        tapGround();
        EXPECT_FALSE(isShown("sensible_page"));
        EXPECT_EQ(paused(), paused_by_player);
        if (paused_by_player) click("ingame_pause/pause");
        EXPECT_FALSE(paused());
    }
}

TEST_F(TowerPanel, TheSecondTapBuysASkillAndClosesTheOtherPath) {
    startLateLevel();
    const Toy& tower = buildVeteran();
    const float before = dreams();
    tapTower(tower);
    EXPECT_FALSE(isShown(skill("Sparkles")));

    click(skill("Laser"));
    EXPECT_EQ(dreams(), before);
    EXPECT_EQ(textOf("ready/cost"), "20");
    // The first tap only selected Laser and showed its price. This tap buys level 1 for 20, and
    // the next buys level 2 for 30, as the skill stays selected.
    click(skill("Laser"));
    click(skill("Laser"));
    EXPECT_EQ(tower.rune->getLevel(EffectType::Laser), 2);
    EXPECT_EQ(dreams(), before - 20 - 30);
    // With Laser at level 2, the next skill on its path has appeared and the rival path is gone.
    EXPECT_TRUE(isShown(skill("Sparkles")));
    EXPECT_FALSE(isShown(skill("Diffuse")));

    const float circle = Monitor::Instance->signal->object().localScale().x;
    // Another skill has to be selected anew, so two taps buy one level of Range. The circle on the
    // ground must grow with it at once, while the page stays open.
    click(skill("Range"));
    click(skill("Range"));
    EXPECT_GT(Monitor::Instance->signal->object().localScale().x, circle);

    EXPECT_EQ(stateOf("Range"), StateType::NoXp);
    // Two levels of Laser and one of Range have used up the experience, so this tap buys nothing
    // and opens no card.
    click(skill("Range"));
    EXPECT_EQ(tower.rune->level, 3);
    EXPECT_FALSE(isShown("skill_card"));
}

TEST_F(TowerPanel, TheHelpAndASkillsCardTakeTheirRoomInTurn) {
    startLateLevel();
    tapTower(buildVeteran("sensible_tower_hero"));
    click(skill("Laser"));
    ASSERT_TRUE(isShown("skill_card"));

    // The help and the skill's card share one place. Opening the help also drops the ring around
    // the selected skill, and selecting a skill closes the help again.
    click("sensible_page/show_info");
    EXPECT_TRUE(isShown("sensible_page/info"));
    EXPECT_FALSE(isShown("skill_card"));
    EXPECT_FALSE(isShown("skill_ring"));

    click(skill("Range"));
    EXPECT_TRUE(isShown("skill_card"));
    EXPECT_FALSE(isShown("sensible_page/info"));
}

TEST_F(TowerPanel, ButtonsFollowThePurseAndTheTutorialsGate) {
    startLateLevel();
    const Toy& tower = buildVeteran();
    tapTower(tower);
    // Adding the negative of the whole sum empties the purse. The button changes state without a
    // tap, and 20 dreams, the exact price of Laser, bring it back.
    Peripheral::Instance->addDreams(-dreams(), {}, false);
    EXPECT_EQ(stateOf("Laser"), StateType::NoResources);
    Peripheral::Instance->addDreams(20, {}, false);
    EXPECT_EQ(stateOf("Laser"), StateType::Yes);

    // Lets taps through to the Diffuse button alone. Laser is tapped twice first, with just its
    // price in the purse: had that bought it, the 20 dreams would be gone before Diffuse's turn.
    EagleEyes::Instance->SetUIFilter("Toy_Button", "upgrade_Diffuse", 0);
    for (const char* name : {"Laser", "Laser", "Diffuse", "Diffuse"}) click(skill(name));
    EXPECT_EQ(tower.rune->getLevel(EffectType::Diffuse), 1);
}

TEST_F(TowerPanel, TheTowerCardTellsOfTheShotThatTheTowerHasLearnt) {
    startLateLevel();
    const Toy& tower = buildVeteran();
    tapTower(tower);
    EXPECT_THAT(textOf("tower_card/body"), HasSubstr(ScriptLocalization::Sensible_Tower___Description()));
    // Select, then buy. The tower's card is read again without closing the page, so it has to
    // follow the purchase on its own.
    click(skill("Laser"));
    click(skill("Laser"));
    ASSERT_EQ(tower.rune->getLevel(EffectType::Laser), 1);
    EXPECT_THAT(textOf("tower_card/body"), Not(HasSubstr(ScriptLocalization::Sensible_Tower___Description())));
    EXPECT_THAT(textOf("tower_card/body"), HasSubstr(ScriptLocalization::Laser___Compact()));
}

TEST_F(TowerPanel, ItsCardsFollowTheTimeOfDayThatTurnsWhileItIsOpen) {
    startLateLevel();
    Sun::Instance->setCurrentDayTime(TimeName::Day);
    const Toy& tower = buildVeteran();
    tapTower(tower);
    click(skill("Laser"));
    const std::string by_day = textOf("tower_card/body");
    const std::string skill_by_day = textOf("skill_card/full_size/card/body");

    Sun::Instance->setCurrentDayTime(TimeName::Night);
    const std::string at_night = textOf("tower_card/body");
    const std::string skill_at_night = textOf("skill_card/full_size/card/body");
    EXPECT_NE(at_night, by_day);
    // Closes and reopens the page, which writes the cards afresh at night. The texts that changed
    // while the page was open must be the same as these.
    tapTower(tower);
    tapTower(tower);
    click(skill("Laser"));
    EXPECT_EQ(at_night, textOf("tower_card/body"));
    EXPECT_EQ(skill_at_night, textOf("skill_card/full_size/card/body"));
    // Guards the comparison above: if the skill's text were the same by day and night, a card that
    // never refreshed would pass too.
    EXPECT_NE(skill_at_night, skill_by_day);
}

TEST_F(TowerPanel, ASkillHasOneNameOnTheSkillCardAndOnTheTowerCardInEveryLanguage) {
    startLateLevel();
    Toy& tower = build("airy_tower");
    tower.rune->xp = tower.rune->xp_reqs[2];
    tapTower(tower);
    // Two taps for each skill, one to select and one to buy, so both end up at level 1 in this
    // order.
    for (const char* name : {"Weaken", "Weaken", "Foil", "Foil"})
        click("airy_page/upgrade_" + std::string(name) + "/button");
    ASSERT_EQ(tower.rune->getLevel(EffectType::Foil), 1);

    for (const Language language : {Language::English, Language::Portuguese, Language::Korean}) {
        Terms::setLanguage(language);
        // The two taps close and reopen the page, so that its texts are written in the new
        // language. The single tap on Foil then selects it and brings up its card.
        tapTower(tower);
        tapTower(tower);
        click("airy_page/upgrade_Foil/button");
        const std::string title = textOf("skill_card/full_size/card/title");
        // The line breaks on both sides demand that the title fills a whole line of the body, and
        // is not merely part of a longer name.
        EXPECT_THAT(textOf("tower_card/body"), HasSubstr("\n" + title + "\n")) << title;
    }
}

TEST_F(TowerPanel, SellsOnlyAfterAskingAndThenRunsOn) {
    startLateLevel();
    const Ref<Toy> tower = &build("sensible_tower");
    // Taken before the sale, as the island is still asked about its tower once that is gone.
    const Ref<Island_Button> island = tower->island;
    tapTower(*tower);
    click("sensible_page/sell");
    // The question names the 30 dreams to be paid back. With the 40 the tower cost, the sale
    // leaves the purse 10 short of where it began.
    EXPECT_NE(textOf("sell_question/page/question").find("30"), std::string::npos);
    click("sell_question/page/no");
    EXPECT_TRUE(island->my_toy);

    click("sensible_page/sell");
    click("sell_question/page/yes");
    EXPECT_FALSE(island->my_toy);
    EXPECT_EQ(dreams(), purse - 40 + 30);
    EXPECT_FALSE(isShown("sell_question"));
    EXPECT_FALSE(paused());
}

TEST_F(TowerPanel, SayingNoToASaleLeavesTheOpenPageHoldingThePause) {
    startLateLevel();
    const Toy& tower = build("sensible_tower");
    tapTower(tower);
    click("sensible_page/sell");
    click("sell_question/page/no");
    EXPECT_TRUE(isShown("sensible_page"));
    EXPECT_TRUE(paused());

    // The page still owns the pause after the refused sale, so closing it is what sets the game
    // running.
    tapTower(tower);
    EXPECT_FALSE(paused());
}

// The menu's see-through veil would leave the page's cards under the menu's buttons, so the menu puts away what the
// player had open, and gives it back as it was, the pause included.
TEST_F(TowerPanel, TheMenuPutsThePageAwayAndGivesItBackAsItWas) {
    startLateLevel();
    const Toy& tower = buildVeteran();
    // The running pass comes first. It leaves the game running, so the tap on pause in the second
    // pass does pause it.
    for (const bool paused_by_player : {false, true}) {
        SCOPED_TRACE(paused_by_player);
        if (paused_by_player) click("ingame_pause/pause");
        tapTower(tower);
        click(skill("Laser"));
        const std::string card = textOf("skill_card/full_size/card/title");
        click("open_menu");
        for (const char* part : {"sensible_page", "tower_card", "skill_card", "skill_ring"}) {
            EXPECT_FALSE(isShown(part)) << part;
        }
        click("menu_continue");
        for (const char* part : {"sensible_page", "tower_card", "skill_card", "skill_ring"}) {
            EXPECT_TRUE(isShown(part)) << part;
        }
        EXPECT_EQ(textOf("skill_card/full_size/card/title"), card);
        // True in both passes, since the page that came back holds the pause. Only closing the
        // page shows whether the player's own state was kept.
        EXPECT_TRUE(paused());
        tapGround();
        EXPECT_EQ(paused(), paused_by_player);

        // The build ring, and the menu over nothing else.
        tap(freeIsland().object());
        ASSERT_TRUE(isShown("build_sensible_tower"));
        click("open_menu");
        EXPECT_FALSE(isShown("build_sensible_tower"));
        click("menu_continue");
        EXPECT_TRUE(isShown("build_sensible_tower"));
        // This holds in the second pass too, where the player's pause was still on before the menu
        // opened.
        EXPECT_FALSE(paused()) << "with no page open, the menu's Continue plays on at normal speed";
        tapGround();
    }
}

TEST_F(TowerPanel, ALeftoverQuestionCarriesNoSelectionToTheNextTower) {
    startLateLevel();
    const Toy& first = buildVeteran();
    const Toy& second = buildVeteran();
    tapTower(first);
    click(skill("Laser"));
    click("sensible_page/sell");

    second.island->OnInput(true);  // The question's veil stops a finger, but not a scripted selection.
    EXPECT_FALSE(isShown("sell_question"));
    // If Laser were still selected from the first tower, this single tap would buy it. Level 0
    // shows that it only selected.
    click(skill("Laser"));
    EXPECT_EQ(second.rune->level, 0);
}

TEST_F(TowerPanel, AHeroIsResetAndMovedButNeverSold) {
    startLateLevel();
    const Toy& hero = buildVeteran("sensible_tower_hero");
    const Ref<Island_Button> first_island = hero.island;
    tapTower(hero);
    EXPECT_FALSE(isShown("sensible_page/sell"));
    click(skill("Laser"));
    click(skill("Laser"));
    click("sensible_page/hero/reset");
    // The count is back at the full purse, so neither the hero nor the Laser level has cost
    // anything in the end.
    EXPECT_EQ(dreams(), purse);
    EXPECT_TRUE(isShown(skill("Diffuse")));

    click("sensible_page/hero/move");
    // Moving takes the hero off its island and closes the matter of the pause, with the hero
    // waiting to be placed again.
    EXPECT_FALSE(first_island->my_toy);
    EXPECT_FALSE(paused());
    build("airy_tower");
    // Compares addresses: placing the hero again brings back the same object, so the reference
    // taken at the start is still good.
    EXPECT_EQ(&build("sensible_tower_hero"), &hero);
    EXPECT_NE(hero.island.get(), first_island.get());
}

TEST_F(TowerPanel, TheGaugeOnATowerRedrawsSparinglyAndClearsWhenFull) {
    startLateLevel();
    const Toy& tower = build("sensible_tower");
    Mini_Toy_Button_Driver& gauge = *tower.rune_buttons;
    // Lets time pass first, then sets the experience and updates the gauge, so the seconds count
    // from the previous call. The result is the bar's height, 0.4 for 40 experience.
    const auto heightAt = [&](float xp, float seconds_later) {
        runFor(seconds_later);
        tower.rune->xp = xp;
        gauge.UpdateMe();
        return gauge.XP->size().y;
    };
    EXPECT_FLOAT_EQ(heightAt(40, 0.6f), 0.4f);
    // Too soon after the last redraw, so the bar keeps its height although the experience has
    // grown by 20.
    EXPECT_FLOAT_EQ(heightAt(60, 0.2f), 0.4f);
    // Enough time has passed, but a step from 40 to 43 is too small to redraw for.
    EXPECT_FLOAT_EQ(heightAt(43, 0.6f), 0.4f);
    EXPECT_FLOAT_EQ(heightAt(60, 0.6f), 0.6f);
    EXPECT_EQ(gauge.XP_image->color, Color::white());
    // When full, the bar is not drawn to its new height: it stays at 0.6 and its picture turns
    // clear.
    EXPECT_FLOAT_EQ(heightAt(100, 0.6f), 0.6f);
    EXPECT_EQ(gauge.XP_image->color, Color::clear());
}

TEST_F(TowerPanel, ASingleTowersPanelMarksUpgradesAndListsFigures) {
    startLateLevel();
    const Ref<Object> panel = Scene::build(Json::parse(R"({
        "Toy_Button_Driver": {"buttons": ["laser"], "labels": ["force", "fear"], "upgrade": "mark", "status_panel": "bars"},
        "children": {
            "laser": {"Toy_Button": {"type": "upgrade", "effect_type": "Laser"}},
            "force": {"Text": {}, "MyLabel": {"type": "info", "effect_type": "Force", "text": "."}},
            "fear": {"MyLabel": {"effect_type": "Fear"}}, "mark": {"MyLabel": {}}, "bars": {}
        }})",
                                                       "panel"),
                                           nullptr, false);
    Toy_Button_Driver& driver = *panel->get<Toy_Button_Driver>();
    // The driver gets its tower before the panel is switched on, so it has one from the moment it
    // becomes active.
    driver.parent = &buildVeteran();
    panel->setActive(true);

    driver.toggleDrillDown();
    EXPECT_TRUE(driver.scroll);
    // Drilling down to the buttons puts the status bars away.
    EXPECT_FALSE(panel->find("bars")->activeSelf());
    driver.toggleInfo();
    EXPECT_NE(textOf(panel->find("force")->path()), "");
    // This tower has no Fear to tell of, so that label is hidden, while Force gets its figure.
    EXPECT_FALSE(panel->find("fear")->activeSelf());
}

/// The developer's card under each tower, which `--dev` shows.
class TowerCard : public TowerPanel {
protected:
    // Searches below the given tower only, so the cards of other towers cannot be mixed up with
    // it. The path must exist, as the result is dereferenced unchecked.
    static Object& part(const Toy& tower, std::string_view path) {
        return *tower.object().find("tower_card")->find(path);
    }
    static std::string figure(const Toy& tower, std::string_view skill) {
        return part(tower, fmt::format("figures/rows/{}/value", skill)).get<Text>()->text;
    }
};

TEST_F(TowerCard, ShowsTheLevelThenTheSkillsThatCanBeLearntAndTheFigures) {
    // Set before the level starts and the tower is built. Without it the card is there but
    // inactive, as the last test shows.
    options.developer = true;
    startLateLevel();
    Toy& tower = buildVeteran("vexing_tower");
    Object& card = *tower.object().find("tower_card");
    ASSERT_TRUE(card.activeInHierarchy());
    EXPECT_EQ(card.get<Toy_Button_Driver>()->parent.get(), &tower);

    // The card's buttons are the card's own: a tap on one does not open the tower's panel.
    tap(part(tower, "status/open_skills"));
    EXPECT_FALSE(isShown("vexing_page"));
    EXPECT_FALSE(part(tower, "status").activeSelf());
    for (const char* skill : {"Range", "Focus", "Fear", "Critical", "RapidFire", "DOT"}) {
        EXPECT_TRUE(part(tower, fmt::format("skills/row/{}", skill)).activeInHierarchy()) << skill;
    }
    EXPECT_TRUE(part(tower, "skills/ready").activeInHierarchy());

    // Closing the page draws the level bar, a tenth of its width for each level.
    tower.rune->level = 4;
    tap(part(tower, "skills/close"));
    EXPECT_TRUE(part(tower, "status").activeInHierarchy());
    EXPECT_FLOAT_EQ(part(tower, "status/level").size().x, 0.4f);

    // Without dreams nothing can be learnt now.
    Peripheral::Instance->addDreams(-dreams(), {}, false);
    // The page is opened anew after the purse was emptied, and its ready mark is now off.
    tap(part(tower, "status/open_skills"));
    EXPECT_FALSE(part(tower, "skills/ready").activeSelf());
    tap(part(tower, "skills/close"));

    tap(part(tower, "status/open_figures"));
    EXPECT_TRUE(part(tower, "figures").activeInHierarchy());
    EXPECT_THAT(figure(tower, "VexingForce"), HasSubstr("damage"));
    EXPECT_NE(figure(tower, "Range"), "");
    // This tower lists its damage under VexingForce, so the rows for the other kinds stay hidden.
    for (const char* absent : {"Force", "Magic"}) {
        EXPECT_FALSE(part(tower, fmt::format("figures/rows/{}", absent)).activeSelf()) << absent;
    }
    tap(part(tower, "figures/close"));
    EXPECT_FALSE(part(tower, "figures").activeSelf());
}

TEST_F(TowerCard, IsHiddenFromPlayers) {
    startLateLevel();
    for (const char* kind : {"sensible_tower", "airy_tower"}) {
        EXPECT_FALSE(build(kind).object().find("tower_card")->activeInHierarchy()) << kind;
    }
}

}  // namespace
}  // namespace ombrevale
