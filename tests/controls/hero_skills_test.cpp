/*
 * Follows a hero's special skills from the level list: buying, packing, forgetting and then
 * casting them in a level. Each test begins with openAfterAWin, which leaves the skill screen open
 * with a score of 200 to spend. The tests click as a player would, then compare the score with the
 * prices and ask the skill master what is packed.
 */
#include "controls/controls_test.h"

#include "controls/runes/level_list_toy_button_driver.h"
#include "controls/runes/toy_button.h"
#include "flow/central.h"
#include "flow/peripheral.h"
#include "flow/score_keeper.h"
#include "screens/level_list.h"
#include "stats/runes/rune.h"
#include "stats/skills/skill_master.h"

namespace ombrevale {
namespace {

class HeroSkills : public ControlsTest {
protected:
    /// Plays the level in which the second hero arrives; the third has not been met.
    void openAfterAWin() {
        // The level is cut down to one soldier before it starts, so that a single wave wins it.
        defineLevel("twin_brooks", {waveOf("Soldier", 1)});
        startLevel(2);
        beatWave();
        waitForState(GameState::Won);
        click("won_continue");
        waitForState(GameState::LevelList);
        // Set after the win, so whatever the win itself earned does not matter to the sums below.
        ScoreKeeper::Instance->SetTotalScore(200);
        click("special_skill_panel_button");
    }

    static LevelList_Toy_Button_Driver& screen() { return *Central::Instance->level_list->special_skill_button_driver; }
    static SkillMaster& roster() { return *Peripheral::Instance->my_skillmaster; }
    static int score() { return ScoreKeeper::Instance->getTotalScore(); }
};

TEST_F(HeroSkills, ASkillIsBoughtPackedAndCastInTheNextLevel) {
    openAfterAWin();
    click("learn_Meteor/button");
    EXPECT_FALSE(isShown("take_skill"));
    click("upgrade_skill");
    click("upgrade_skill");
    // The first two steps cost 40 and 60, which leaves 100, and the third is offered for 80.
    EXPECT_EQ(score(), 200 - 40 - 60);
    EXPECT_EQ(textOf("hero_skills/page/score"), "100");
    EXPECT_EQ(textOf("learn_Meteor/helpers/price"), "80");

    click("take_skill");
    EXPECT_EQ(roster().in_inventory.size(), 1U);
    EXPECT_FALSE(isShown("take_skill"));
    click("chosen_1/give_back");
    EXPECT_FALSE(roster().CheckSkill(EffectType::Meteor));
    // A click on the third slot packs the skill again, but it lands in the first, as the reopened
    // screen shows.
    click("chosen_3");

    click("hero_skills/page/close");
    click("special_skill_panel_button");
    EXPECT_TRUE(isShown("chosen_1/give_back"));
    click("hero_skills/page/close");

    enterLevel(2);
    expectPlayable();
    click("skill_Meteor");
    EXPECT_TRUE(isShown("skill_Meteor/GUI/tiny_info/tiny_info"));
}

TEST_F(HeroSkills, ForgettingRefundsAfterAskingAndUnpacks) {
    openAfterAWin();
    click("learn_Frost/button");
    click("upgrade_skill");
    click("take_skill");
    click("forget_skill");
    // Saying no must leave the score at 200 - 40 = 160; saying yes gives the 40 back and empties
    // the slot.
    click("forget_question/page/no");
    EXPECT_EQ(score(), 160);

    click("forget_skill");
    EXPECT_NE(textOf("forget_question/page/question").find("40"), std::string::npos);
    click("forget_question/page/yes");
    EXPECT_EQ(score(), 200);
    EXPECT_FALSE(roster().CheckSkill(EffectType::Frost));
    EXPECT_FALSE(isShown("chosen_1/give_back"));
}

TEST_F(HeroSkills, AnAbsentHeroNoSelectionAndTooFewSlotsDoNoHarm) {
    openAfterAWin();
    // With nothing selected, both calls must return without harm, and the second leaves a note in
    // the log.
    screen().resetSkills();
    screen().setConfirmSellPanel(true);
    EXPECT_TRUE(logged("no skill is selected"));

    click("learn_Bees/button");
    EXPECT_EQ(screen().selected_button->current_state, StateType::No);
    EXPECT_FALSE(isShown("upgrade_skill"));
    // Called directly, because the button for it is hidden while the hero is absent.
    screen().upgradeSelected();
    screen().setConfirmSellPanel(true);
    EXPECT_FALSE(isShown("forget_question"));
    screen().resetSkills();
    EXPECT_EQ(score(), 200);

    click("hero_skills/page/close");
    giveSkill(RuneType::Sensible, EffectType::Meteor);
    giveSkill(RuneType::Airy, EffectType::Frost);
    // Two skills are packed but one slot is left, so filling the screen must stop at the last
    // slot.
    screen().chosen_skills.resize(1);
    click("special_skill_panel_button");
    EXPECT_TRUE(isShown("chosen_1/give_back"));
}

}  // namespace
}  // namespace ombrevale
