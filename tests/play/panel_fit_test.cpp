/*
 * Opens the build menu, tower pages, potions, monster cards, hero skills and rewards in a running
 * game, and compares world rectangles to see that a control does not cover what must stay visible
 * beside it. Each test starts a level, gives itself the skills, wishes or points that its controls
 * need, and then opens them by taps, clicks or direct calls. At its stops it calls the fixture's
 * check or look. Tests that go from island to island drop the selection with SetIslandNull before
 * the next one, so that each menu or card is judged for one island alone.
 */
#include "play/every_view_test.h"

#include "controls/rewards/reward_list_toy_button_driver.h"
#include "controls/spy_glass.h"
#include "flow/central.h"
#include "flow/peripheral.h"
#include "flow/score_keeper.h"
#include "flow/util/get.h"
#include "flow/zoo.h"
#include "monsters/enemy_stats.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text.h"
#include "screens/eagle_eyes.h"
#include "screens/enemy_info/enemy_button.h"
#include "screens/floating/floaty.h"
#include "screens/selection/monitor.h"
#include "stats/runes/rune.h"
#include "stats/wishes/inventory.h"
#include "towers/island_button.h"
#include "towers/toy.h"

namespace ombrevale {
namespace {

/// Where a caption's letters end, in the world.
float captionEnd(const Object& caption) {
    // The text is measured in the caption's own units, so its width is scaled by the box's world
    // width over the caption's own width. With a box that starts at x = 1 and is 2 wide for a size
    // of 200, 50 units of text end at 1 + 50 * 2 / 200 = 1.5. This holds for text that begins at
    // the box's left edge.
    const Rect box = caption.worldRect();
    return box.min.x + caption.get<Text>()->measure().x * box.size().x / caption.size().x;
}

TEST_P(EveryView, TheBuildMenuStaysOnScreenOnEveryIsland) {
    startLateLevel();
    for (const auto& [name, island] : Monitor::Instance->islands) {
        if (island->isBlocked() || island->island_type != IslandType::Permanent || !canTap(island->object())) continue;
        tap(island->object());
        // The menu stays open while the four are chosen in turn, so each card is also judged after
        // a switch from another tower.
        for (const std::string tower : {"sensible_tower", "sensible_tower_hero", "airy_tower_hero", "modulator"}) {
            click("build_" + tower);
            check(name + " " + tower);
            // The card tells about the button just clicked, which must stay in view beside it.
            EXPECT_FALSE(find("upright/card").worldRect().overlaps(find("build_" + tower).worldRect())) << name;
        }
        Monitor::Instance->SetIslandNull();
    }
    tap(freeIsland().object());
    click("build_vexing_tower");
    look("build_menu");
}

TEST_P(EveryView, TheBuildMenuKeepsClearOfThePotions) {
    startLevel(Central::last_level);
    Inventory& inventory = *Peripheral::Instance->my_inventory;
    for (const WishType kind : {WishType::MoreDamage, WishType::MoreDreams, WishType::MoreHealth, WishType::MoreXP})
        inventory.AddWish(kind, 1, 3);
    Monitor::Instance->my_spyglass->Reset();  // As the level frames itself when it opens with them.
    step();
    for (const auto& [name, island] : Monitor::Instance->islands) {
        if (island->island_type != IslandType::Permanent || !canTap(island->object())) continue;
        tap(island->object());
        step();
        EXPECT_FALSE(find("build_menu/mirror/ring").shownRect().overlaps(find("wish_panels").shownRect())) << name;
        Monitor::Instance->SetIslandNull();
    }
    Island_Button* leftmost = nullptr;
    for (const auto& [name, island] : Monitor::Instance->islands) {
        if (island->island_type != IslandType::Permanent || !canTap(island->object())) continue;
        // The null test takes the first candidate wherever it lies; after that the strict
        // comparison keeps the earlier of two islands that are equally far left.
        if (!leftmost || island->position2D().x < leftmost->position2D().x) leftmost = island.get();
    }
    // Without an island that a finger reaches, the test ends here rather than follow a null
    // pointer.
    ASSERT_TRUE(leftmost);
    tap(leftmost->object());
    look("build_menu_by_potions");
}

TEST_P(EveryView, BuildingInTheFirstLevelFits) {
    startLevel(0);
    Island_Button& free = freeIsland();
    tap(free.object());
    // One click chooses the tower without building it, so the same island is still free for the
    // drag below.
    click("build_airy_tower");
    look("first_menu");
    Monitor::Instance->SetIslandNull();
    runFor(0.6f);
    // The finger goes down on the tray and lifts only after the picture, since a release would end
    // the drag that the picture is to show.
    press(find("drag_sensible_tower").position2D());
    moveTo(free.position2D());
    look("dragging");
    release();
    // Made by hand, so that the picture has a floating number in it without waiting for the game
    // to pay one out.
    Zoo::Instance->take<Floaty>(Get::dreams_floaty, true)->Init({38, 18, 0}, "10", true);
    look("building");
}

TEST_P(EveryView, TheTowerPagesFit) {
    startLateLevel();
    for (const auto& [rune, tower, first_skill] : {std::tuple{"sensible", "sensible_tower", "Diffuse"},
                                                   {"airy", "airy_tower", "Calamity"},
                                                   {"vexing", "vexing_tower_hero", "Focus"}}) {
        const Toy& toy = build(tower);
        const std::string page = std::string(rune) + "_page";
        // Leaves the tower 30 short of the third requirement: if that were 200, it would have 170.
        // It is set before the tap that opens the page.
        toy.rune->xp = toy.rune->xp_reqs[2] - 30;
        tapTower(toy);
        browseSkills(page);
        click(page + "/upgrade_Range/button");
        for (const std::string part : {"damage", "level", "xp", "xp_mark", "max_xp_mark"}) {
            const std::string path = "tower_panel/tower_card/" + part;
            // A part that is not shown cannot be covered, and isShown comes first so that find
            // runs only for parts in view.
            EXPECT_FALSE(isShown(path) &&
                         find("skill_card/full_size/card").worldRect().overlaps(find(path).worldRect()))
                << page << " " << part;
        }
        // The first tap brings up this skill's card in place of the one for Range, and the second
        // lands on the same button with that card already open.
        for (int taps = 0; taps < 2; ++taps) click(page + "/upgrade_" + first_skill + "/button");
        look(page);
        browseSkills(page);
        Monitor::Instance->SetIslandNull();
    }

    tapTower(build("sensible_city"));
    browseSkills("city_page");
    look("city_page");
    click("city_page/sell");
    look("sell_question");
    click("sell_question/page/no");
    Monitor::Instance->SetIslandNull();
    tapTower(build("time_ghost", IslandType::Temporary));
    look("night_page");
    // The castle's island gets its input directly, so this does not depend on a finger reaching it
    // past the page that is still open.
    Monitor::Instance->castle_island->OnInput(true);
    look("castle_page");
    build("sensible_tower_hero").island->OnInput(true);
    click("sensible_page/show_info");
    look("tower_help");
}

TEST_P(EveryView, TheItemsAndMonsterCardsFit) {
    startLateLevel();
    giveSkill(RuneType::Sensible, EffectType::AirAttack);
    giveSkill(RuneType::Airy, EffectType::Frost);
    giveSkill(RuneType::Vexing, EffectType::Plague);
    for (const WishType kind : {WishType::MoreDamage, WishType::MoreXP, WishType::MoreDreams, WishType::MoreHealth}) {
        Peripheral::Instance->my_inventory->AddWish(kind, 1, 12);
    }
    build("sensible_city");
    click("potion_1");
    click("potion_1");
    runFor(8);
    click("potion_3");
    look("potions");
    click("skill_Frost");
    look("skills");
    click("skill_Frost");

    for (const auto& kind : Central::Instance->enemies) {
        // Selecting by name opens the card without such a monster on the field, so every kind in
        // the list gets its turn.
        Enemy_Button::onSelected(SelectedType::Enemy, kind->name);
        check(kind->name);
        // Its values, the health and each defence's pictures or word, start in one column right of every caption.
        const std::string card = "enemy_info/enemy_card/";
        // The force grade's left edge sets the column for the whole card. If it lies at x = 1.2,
        // every caption's letters must end before 1.2 and every value must start within 0.001 of
        // it.
        const float column = find(card + "force/grade").worldRect().min.x;
        EXPECT_LT(captionEnd(find(card + "health")), column) << kind->name;
        EXPECT_NEAR(find(card + "health_value").worldRect().min.x, column, 1e-3f) << kind->name;
        for (const std::string defense : {"force", "magic", "fear", "transform"}) {
            EXPECT_LT(captionEnd(find(card + defense + "/caption")), column) << kind->name << " " << defense;
            // Both the word and the pictures are measured, whichever of the two this monster
            // shows.
            EXPECT_NEAR(find(card + defense + "/word").worldRect().min.x, column, 1e-3f) << kind->name;
            EXPECT_NEAR(find(card + defense + "/grade").worldRect().min.x, column, 1e-3f) << kind->name;
        }
    }
    // The loop leaves the last kind's card open, so the picture asks for a fixed one.
    Enemy_Button::onSelected(SelectedType::Enemy, "MechSoldier");
    look("enemy_info");
}

TEST_P(EveryView, TheHeroSkillsAndRewardsFit) {
    startLateLevel();
    giveSkill(RuneType::Sensible, EffectType::AirAttack);
    Central::Instance->changeState(GameState::LevelList, "Start");
    // The buttons below belong to the level list, so nothing is clicked until that state is
    // reached.
    waitForState(GameState::LevelList);
    ScoreKeeper::Instance->SetTotalScore(150);
    click("special_skill_panel_button");
    browseSkills("hero_skills");
    click("learn_Frost/button");
    click("upgrade_skill");
    look("hero_skills");
    click("forget_skill");
    look("forget_question");
    click("forget_question/page/no");
    click("hero_skills/page/close");

    EagleEyes::Instance->rewards_scroll_driver->Toggle();
    click("reward_TransformFinisher");
    look("rewards");
    click("reward_HeroMobility");
    look("rewards_longest_gift");
}

TEST_P(EveryView, TheTowerPagesHelpLiesOnItsPageClearOfItsOtherButtons) {
    startLateLevel();
    for (const auto& [tower, page] : {std::pair{"sensible_tower", "sensible_page"},
                                      {"sensible_tower_hero", "sensible_page"},
                                      {"airy_tower", "airy_page"},
                                      {"vexing_tower_hero", "vexing_page"}}) {
        tapTower(build(tower));
        const Rect sheet = find(page).worldRect();
        const Object& help = find(std::string(page) + "/show_info");
        const Rect box = help.worldRect();
        // With both corners inside, the whole upright box is inside. There is no tolerance here.
        EXPECT_TRUE(sheet.contains(box.min) && sheet.contains(box.max)) << tower;
        for (const Ref<Button>& button : find(page).getAllInChildren<Button>()) {
            // The help button is told apart by its address, since it is itself among the page's
            // buttons and would overlap itself. Buttons switched off are passed over.
            if (&button->object() == &help || !button->activeAndEnabled()) continue;
            EXPECT_FALSE(button->object().worldRect().overlaps(box)) << tower << " " << button->object().path();
        }
        Monitor::Instance->SetIslandNull();
    }
}

TEST_P(EveryView, TheTowerCardLeavesItsTowerInSight) {
    startLateLevel();
    for (const auto& [name, island] : Monitor::Instance->islands) {
        if (island->isBlocked() || island->invisible || island->island_type != IslandType::Permanent) continue;
        // Nothing sells the towers of earlier rounds, so the map fills up as the loop goes on.
        buildToy("sensible_tower", name).island->OnInput(true);
        step(2);
        // The square is one world unit wide about the island's middle: for an island at (3, 2) it
        // runs from 2.5 to 3.5 across and from 1.5 to 2.5 up.
        EXPECT_FALSE(find("tower_card").worldRect().overlaps(Rect::around(island->position2D(), {1, 1}))) << name;
        EXPECT_FALSE(find("tower_card").worldRect().overlaps(find("potion_pager").worldRect())) << name;
        if (find("tower_card").position().y > 0) look("card_out_of_the_way");
        Monitor::Instance->SetIslandNull();
    }
}

}  // namespace
}  // namespace ombrevale
