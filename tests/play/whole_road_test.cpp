/*
 * Plays one long session from a saved game through a won level into the next, checking the game's
 * state after each group of gestures. The steps run in a fixed order, because later ones use what
 * earlier ones bought, built or unlocked. The same steps run headless and in a window on a virtual
 * desktop, where setPointer waits until each pointer event has arrived. A separate test loses a
 * level and goes back one wave.
 */
#include <chrono>

#include "controls/controls_test.h"
#include "controls/items/my_special_button.h"
#include "flow/central.h"
#include "flow/moon.h"
#include "flow/peripheral.h"
#include "flow/score_keeper.h"
#include "monsters/hit_me.h"
#include "platform/core/time.h"
#include "platform/drawing/camera.h"
#include "platform/input/pointer.h"
#include "platform/system/files.h"
#include "stats/runes/rune.h"
#include "stats/skills/special_skill.h"
#include "stats/wishes/inventory.h"
#include "stats/wishes/variable_stat.h"
#include "support/virtual_desktop.h"
#include "towers/island_button.h"
#include "towers/toy.h"
#include "towers/weapons/firearm.h"

namespace ombrevale {
namespace {

constexpr const char* two_levels_won = R"({
    "summary": {"name": "slot0", "savegame_version": "1"},
    "persistent": {"type": 1, "current_level": 2, "total_score": 200, "actor_stats": [
        {"name": "sensible_city", "is_unlocked": true}, {"name": "sensible_tower_ghost", "is_unlocked": true}]}})";

/// Everything a player does, from a saved game on the disk, by nothing but taps and drags: the steps only read the
/// game.
class WholeRoad : public ControlsTest {
protected:
    // Levels and save have to be in place before boot(), so the constructor prepares both.
    WholeRoad() {
        defineLevel("twin_brooks", {waveOf("Tank", 4)}, 900, 20);
        defineLevel("toadstool_hollow", {waveOf("Soldier", 1)});
        Files::writeAtomically(options.data_folder + "/slot0.json", two_levels_won);
    }

    void playToTheNextLevel() {
        boot();
        click("slot_0/card");
        shop();
        enterLevel(2);
        buildBothWaysAndSell();
        moveAHero();
        upgrade();
        pan();
        fight();
        // An ASSERT leaves only the function it stands in. Without this check, a wave that was
        // never won would go on to a button that never came.
        if (HasFatalFailure()) return;
        click("won_continue");
        learnASkill();
        enterLevel(3);
        cast();
        expectPlayable();
    }

private:
    void shop() {
        click("open_market");
        // Only the first entry names std::pair: the element type is deduced from it, and the bare
        // braces convert to it. upgrade() later uses the two MoreXP, and fight() the MoreDamage
        // and one Sensible.
        for (const auto& [item, count] : {std::pair{"MoreXP", 2}, {"MoreDamage", 1}, {"Sensible", 10}}) {
            click(std::string("market_") + item);
            for (int i = 0; i < count; ++i) click("market_buy");
        }
        click("marketplace/page/close");
    }

    void buildBothWaysAndSell() {
        // The island is kept rather than the tower, because the sale takes the tower away while
        // the island is still looked at afterwards.
        const Island_Button& sold = *build("airy_tower").island;
        Island_Button& dropped_on = freeIsland();
        drag(find("drag_sensible_city"), dropped_on.position2D());
        EXPECT_TRUE(dropped_on.my_toy);

        // Read after the city has been placed, so that its cost does not hide what the sale brings
        // in.
        const float before = dreams();
        tap(sold.object());
        click("airy_page/sell");
        click("sell_question/page/no");
        click("airy_page/sell");
        click("sell_question/page/yes");
        EXPECT_FALSE(sold.my_toy);
        EXPECT_GT(dreams(), before);
    }

    void moveAHero() {
        const Toy& hero = build("sensible_tower_hero");
        const Island_Button& first = *hero.island;
        Island_Button& second = freeIsland();
        tapTower(hero);
        click("sensible_page/hero/move");
        runFor(0.6f);  // The tray closes its ranks twice a second.
        drag(find("drag_sensible_tower_hero"), second.position2D());
        EXPECT_FALSE(first.my_toy);
        // The address is compared, so a new tower of the same kind would not pass for the moved
        // one.
        EXPECT_EQ(second.my_toy.get(), &hero);
    }

    /// The experience comes from the two potions.
    void upgrade() {
        const Toy& tower = build("sensible_tower");
        click("potion_1");
        for (int potions = 0; potions < 2; ++potions) tapTower(tower);
        // With both potions used up, this third tap is an ordinary one and leads to the tower's
        // page. The two taps on the upgrade button then make one level, not two.
        tapTower(tower);
        for (int taps = 0; taps < 2; ++taps) click("sensible_page/upgrade_Diffuse/button");
        EXPECT_EQ(tower.rune->getLevel(EffectType::Diffuse), 1);
        tapGround();
    }

    void pan() {
        for (const float way : {-1.0f, 1.0f}) {
            const float before = Camera::view().centre().x;
            const Vec2 ground = bareGround();
            press(ground);
            moveTo(ground + Vec2{way, 0});
            release();
            // The ground follows the pointer, so the camera goes the other way: from a centre of
            // 3, a drag by -1 leads to 4, and the drag by 1 back to 3.
            EXPECT_NEAR(Camera::view().centre().x, before - way, 0.1f);
        }
    }

    void fight() {
        const Toy& ghost = build("sensible_tower_ghost", IslandType::Temporary);
        click("start_wave");
        for (int taps = 0; taps < 2; ++taps) click("potion_2");
        EXPECT_GT(level().getStat(WishType::MoreDamage)->getStat(), 1);
        tryEverySpeed();
        askAboutAMonster();
        cancelEveryQuestion();

        // tryEverySpeed() ended at normal speed, so the wave is sped up again here. The ghost must
        // have fired before it is tapped, so that there is ammo to refill with a wish.
        click("fast_forward");
        ASSERT_TRUE(waitUntil([&] { return ghost.firearm->Ammo() < ghost.firearm->max_ammo; }, 60));
        const int wishes = level().my_inventory->GetWishCount(WishType::Sensible);
        tapTower(ghost);
        EXPECT_EQ(level().my_inventory->GetWishCount(WishType::Sensible), wishes - 1);
        tapGround();
        waitForState(GameState::Won, 120);
    }

    void tryEverySpeed() {
        expectPlayable();
        click("fast_forward");
        EXPECT_EQ(Time::scale(), 2);
        press(find("fast_forward_hold").position2D());
        EXPECT_EQ(Time::scale(), 5);
        // Letting go leads to speed 1, not back to the 2 that was set before the press.
        release();
        EXPECT_EQ(Time::scale(), 1);
    }

    void askAboutAMonster() {
        ASSERT_TRUE(waitUntil([] { return !monsters().empty() && canTap(monsters().front()->object()); }));
        runFor(0.5f);
        // The pause holds the monster still between finding its place and tapping it. The second
        // click on the same button ends the pause and has to take the card away too.
        click("ingame_pause/pause");
        tap(monsters().front()->object());
        EXPECT_TRUE(isShown("enemy_info/enemy_card"));
        click("ingame_pause/pause");
        EXPECT_FALSE(isShown("enemy_info/enemy_card"));
    }

    void cancelEveryQuestion() {
        click("open_menu");
        // Each answer of "no" has to lead back to the open menu, or the next question could not be
        // asked.
        for (const std::string question : {"restart", "to_map", "quit"}) {
            click("menu_" + question);
            click("confirm_" + question + "/page/no");
        }
        click("menu_continue");
        expectPlayable();
    }

    void learnASkill() {
        for (const char* control : {"open_hero_skills", "learn_Meteor/button", "upgrade_skill", "take_skill"})
            click(control);
        click("hero_skills/page/close");
    }

    void cast() {
        const Vec2 ground = bareGround();
        click("skill_Meteor");
        tapAt(ground);
        runFor(1);
        // Time left on the skill a second after the tap is the sign that the cast was accepted.
        EXPECT_GT(find("skill_Meteor").get<MySpecialButton>()->my_special->remaining_time, 0);
    }
};

/// The same in a real window, whose pointer events come from the X server.
///
/// The clock stays virtual and waits for each event, so that a slow machine plays the same game as a fast one.
class WholeRoadInAWindow : public WholeRoad {
protected:
    WholeRoadInAWindow() {
        options.headless = false;
        options.width = width;
        options.height = height;
    }
    // desktop_ is destroyed right after this body and before the base class, so the engine has to
    // stop here, while its display still exists.
    ~WholeRoadInAWindow() override { stopEngine(); }

private:
    static constexpr int width = 640;
    static constexpr int height = 360;

    void setPointer(Vec2 pixel, bool held) override {
        desktop_.setMouse(pixel, held);
        // The limit is measured in real time, because step(0) takes in events without moving the
        // virtual clock. Once position and button both agree, to within a pixel, one ordinary step
        // lets the game act on them.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (Pointer::isHeld() != held || distance(Pointer::screenPosition(), pixel) > 1) {
            if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the window never saw the mouse");
            engine->step(0);
        }
        step();
    }

    VirtualDesktop desktop_{width, height};
};

TEST_F(WholeRoad, LeadsFromTheTitleThroughAWinToTheNextLevel) {
    playToTheNextLevel();
}

TEST_F(WholeRoadInAWindow, LeadsFromTheTitleThroughAWinToTheNextLevel) {
    playToTheNextLevel();
}

TEST_F(WholeRoad, ALostLevelGoesBackAWave) {
    // Replaces the level from the constructor. Each soldier that gets through costs one of 4
    // health: 3 are left after the first wave, 2 after the second, and the four of the third lose
    // the level. Going back one wave leads to the start of the second, with 3.
    defineLevel("twin_brooks", {waveOf("Soldier", 1), waveOf("Soldier", 1), waveOf("Soldier", 4)}, 100, 4);
    boot();
    click("slot_0/card");
    enterLevel(2);
    for (int wave = 0; wave < 3; ++wave) {
        click("start_wave");
        click("fast_forward");
        ASSERT_TRUE(
            waitUntil([] { return state() == GameState::Lost || (isShown("start_wave") && monsters().empty()); }, 240));
    }
    click("lost_back_one/button");
    expectPlayable();
    EXPECT_EQ(moon().current_wave, 1);
    EXPECT_EQ(textOf("health_status"), "3");
}

}  // namespace
}  // namespace ombrevale
