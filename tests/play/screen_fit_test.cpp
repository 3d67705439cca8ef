/*
 * Drives the game through its screens, dialogs and levels in windows of several shapes, and checks
 * that what shows there fits and stays uncovered. The EveryView tests walk from screen to screen
 * by clicks, so each step needs the state that the one before it left. The StartingView tests
 * instead open one level after another and compare rectangles in world units: the camera's view,
 * the islands, the display's covers and the badges. Both kinds take their window from the test's
 * parameter, and the level or item in a failure's message tells which round of a loop it came
 * from.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <tuple>
#include <vector>

#include "content/events/game_action.h"
#include "controls/spy_glass.h"
#include "flow/central.h"
#include "flow/peripheral.h"
#include "flow/score_keeper.h"
#include "platform/data/fields.h"
#include "platform/data/json.h"
#include "platform/drawing/camera.h"
#include "platform/system/files.h"
#include "play/every_view_test.h"
#include "saves/multi_level_state_saver.h"
#include "screens/eagle_eyes.h"
#include "screens/enemy_info/enemy_description_label.h"
#include "screens/selection/monitor.h"
#include "stats/wishes/inventory.h"
#include "support/file_trouble.h"
#include "towers/island_button.h"

namespace ombrevale {
namespace {

/// Whether a rectangle reaches into the sleeping moon of a title picture: a disc of radius 1.21 at (-7.9, 3) of its
/// 24 by 15 units.
bool coversTheMoon(const Rect& box, const Rect& picture) {
    // World length of one of the picture's 24 units, so the test holds at any drawn size. A
    // picture 48 wide gives 2: the moon then lies at (-15.8, 6) from the picture's centre, with a
    // radius of 2.42.
    const float unit = picture.size().x / 24;
    const Vec2 moon = picture.centre() + Vec2{-7.9f, 3} * unit;
    // Clamping the moon's centre to the box gives the point of the box nearest to it. If the
    // centre lies inside the box, that point is the centre itself and the distance is 0, which
    // counts as covering. A box that just touches the rim does not.
    const Vec2 nearest{std::clamp(moon.x, box.min.x, box.max.x), std::clamp(moon.y, box.min.y, box.max.y)};
    return distance(nearest, moon) < 1.21f * unit;
}

TEST_P(EveryView, TheScreensAndMenusFit) {
    // Answering "no" leaves the screen below as it was, so the walk can go on from there.
    const auto lookAndCancel = [this](const std::string& opener, const std::string& question) {
        click(opener);
        look(question);
        click(question + "/page/no");
    };
    boot();
    look("title");
    EXPECT_FALSE(coversTheMoon(find("title_quit").worldRect(), find("title_picture").worldRect()));
    lookAndCancel("slot_0/delete", "confirm_delete");
    click("title_settings");
    look("settings");
    click("close_settings");
    click("slot_0/card");
    look("first_map");

    openMap(9);
    look("map");
    // The bound is inclusive, so the last level's page is opened too. Each page is closed before
    // the next level is clicked.
    for (int index = 0; index <= Central::last_level; ++index) {
        click(fmt::format("level_{}", index));
        EXPECT_THAT(clippedTexts(), testing::IsEmpty()) << index;
        click("close_level");
    }
    click("level_9");
    look("level_page");
    click("play_level");
    look("confirm_start");
    click("confirm_start/page/yes");
    look("loading");

    waitFor(GameState::InGame);
    for (int wave = 0; wave < 3; ++wave) playWave();
    // The press is held until the hint has shown, and let go only then; a click would end it at
    // once.
    press(find("health_status").position2D());
    ASSERT_TRUE(waitUntil([] { return isShown("health_status/hint"); }, 1));
    release();
    look("in_level");
    click("start_wave");
    runFor(1);
    click("open_menu");
    look("menu");
    // Each question is declined, which leaves the menu open for the next one and for the way back
    // into the level.
    for (const std::string name : {"restart", "to_map", "quit"}) {
        click("menu_" + name);
        look("confirm_" + name);
        EXPECT_FALSE(
            find("confirm_" + name + "/page").worldRect().overlaps(find("mainmenu_button_bg/sheet").worldRect()))
            << name;
        click("confirm_" + name + "/page/no");
    }
    click("menu_back_one");
    waitFor(GameState::InGame);
    // The loss comes before the win: from the lost screen the walk steps back into a running game,
    // which it can then win to reach the ending.
    loseLevel();
    look("lost");

    click("lost_back_one/button");
    waitFor(GameState::InGame);
    winLevel();
    look("won");
    click("won_continue");
    look("ending");
}

TEST_P(EveryView, TheMarketAndTheServiceDialogsFit) {
    openMap(2);
    ScoreKeeper::Instance->SetTotalScore(888);
    click("open_market");
    look("market_empty");
    // The market is looked at both before the first purchase and after the last, so its bare and
    // its filled layouts are both covered.
    for (const std::string item : {"Sensible", "MoreHealth", "MoreXP", "MoreDamage", "MoreDreams"}) {
        click("market_" + item);
        click("market_buy");
        check(item);
    }
    look("market");

    // Clicks the controls in order and looks only once, at the end. The leading controls close
    // what the last look left open: for "points_offer" they decline the sale, close the market and
    // then open the offer.
    const auto lookAfter = [this](std::initializer_list<const char*> controls, const std::string& what) {
        for (const char* control : controls) click(control);
        look(what);
    };
    lookAfter({"market_sell_all"}, "market_confirm");
    lookAfter({"confirm_sell_all/page/no", "marketplace/page/close", "open_points_offer"}, "points_offer");
    lookAfter({"watch"}, "video");
    click("skip_video");

    enterLevel(1);
    level().AdjustHealth(-3);
    lookAfter({"open_health_offer"}, "health_offer");
    lookAfter({"health_offer_panel/page/close", "open_menu", "open_feedback"}, "feedback");
    lookAfter({"open_report", "save_report"}, "report");
    click("problem_report/view/page/close");
    click("menu_continue");
    winLevel();
    lookAfter({"open_share"}, "share");
}

TEST_P(EveryView, TheNoticesOfSavesFit) {
    // Must be written before boot, so that the game finds it on starting. The text is not valid
    // JSON, so the slot cannot be read as a save.
    ASSERT_TRUE(Files::writeAtomically(options.data_folder + "/slot0.json", "torn"));
    boot();
    look("notice_set_aside");
    openMap(1);
    enterLevel(1);
    {
        // The block bounds the limit's life: the save runs under it, and the look that follows
        // does not.
        const FileSizeLimit full_disk(500);
        central().game_saver->SaveGame(SaveWhen::MidLevel);
    }
    look("notice_failed_save");
}

/// Each level as it opens, in each shape of window and in a full HD one.
class StartingView : public ControlsTest, public testing::WithParamInterface<WindowShape> {
protected:
    // The size is set on construction, before a test's body starts a level. The parameter is
    // already available by then.
    StartingView() {
        options.width = GetParam().width;
        options.height = GetParam().height;
    }
};

// The names end up in test names and in screenshot names, so each must be unique and hold only
// letters, digits and underscores.
constexpr std::array<WindowShape, 5> starting_shapes{
    {window_shapes[0], window_shapes[1], window_shapes[2], window_shapes[3], {"full_hd", 1920, 1080}}};

TEST_P(StartingView, EveryIslandStartsInViewAndClearOfTheDisplay) {
    for (int index = 0; index <= Central::last_level; ++index) {
        startLevel(index);
        const Rect view = Camera::view();
        for (const auto& [name, island] : Monitor::Instance->islands) {
            if (island->invisible) continue;
            const Rect box = island->pictureRect();
            // For upright rectangles, two opposite corners inside the view mean that the whole box
            // is inside.
            EXPECT_TRUE(view.contains(box.min) && view.contains(box.max)) << "level " << index << " " << name;
            for (const Rect& cover : EagleEyes::Instance->mapCovers()) {
                // The covers are given relative to the middle of the view, so they are moved to
                // where the camera stands. With the view centred at (2, 1), a cover from (-9, -5)
                // to (-7, -4) becomes (-7, -4) to (-5, -3).
                const Rect shown{cover.min + view.centre(), cover.max + view.centre()};
                EXPECT_FALSE(box.overlaps(shown)) << "level " << index << " " << name;
            }
        }
        screenshot(fmt::format("start_{}_{}", index, GetParam().name));
    }
}

// A player who carries potions into a level finds their column down the left side.
TEST_P(StartingView, EveryIslandStartsClearOfTheColumnOfPotions) {
    for (int index = 0; index <= Central::last_level; ++index) {
        startLevel(index);
        Inventory& inventory = *Peripheral::Instance->my_inventory;
        // The potions go in before the spyglass is reset, since the framing has to reckon with
        // their column.
        for (const WishType kind : {WishType::MoreDamage, WishType::MoreDreams, WishType::MoreHealth, WishType::MoreXP})
            inventory.AddWish(kind, 1, 3);
        Monitor::Instance->my_spyglass->Reset();  // As the level frames itself when it opens with them.
        // Lets a frame pass before the column and the view are measured.
        step();
        const Rect column = find("wish_panels").shownRect();
        const Rect view = Camera::view();
        for (const auto& [name, island] : Monitor::Instance->islands) {
            if (island->invisible) continue;
            const Rect box = island->pictureRect();
            EXPECT_FALSE(box.overlaps(column)) << "level " << index << " " << name;
            EXPECT_TRUE(view.contains(box.min) && view.contains(box.max)) << "level " << index << " " << name;
        }
        screenshot(fmt::format("potions_{}_{}", index, GetParam().name));
    }
}

TEST_P(StartingView, AWidenedViewKeepsWithinTheMapsWidth) {
    for (int index = 0; index <= Central::last_level; ++index) {
        startLevel(index);
        // The small margin takes up rounding in the floats, where view and map are equally wide.
        EXPECT_LE(Camera::view().size().x, Monitor::Instance->my_spyglass->map_x_size + 1e-3f) << "level " << index;
    }
}

TEST_P(StartingView, APanStopsAtTheMapsSides) {
    for (int index = 0; index <= Central::last_level; ++index) {
        startLevel(index);
        const SpyGlass& glass = *Monitor::Instance->my_spyglass;
        const float half_view = Camera::view().size().x / 2;
        for (const float side : {-1.0f, 1.0f}) {
            // Asks for a place far beyond the side and gets back the one the camera may take. On a
            // map 30 wide with a view 20 wide, x may reach 5 at most, since 5 + 10 is half the
            // map. The map is centred on x = 0, so the absolute value serves both sides.
            const float x = glass.CheckBoundaries({side * 1000, 0, 0}).x;
            EXPECT_LE(std::abs(x) + half_view, glass.map_x_size / 2 + 1e-3f) << "level " << index << " side " << side;
        }
    }
}

TEST_P(StartingView, NewMonstersBadgesKeepOffTheIslandsTheDisplayAndEachOther) {
    for (int index = 0; index <= Central::last_level; ++index) {
        startLevel(index);
        for (int slot = 0; slot < 5; ++slot) {
            // The doubled braces are fmt's way to write a single one; only the last pair takes the
            // slot. All five badges are called for before the next step, so they have to find room
            // together.
            const auto badge = fmt::format(R"({{"_type": "EnemyDescription", "_text": "Moth", "_number": {}}})", slot);
            fromJson<GameAction>(Json::parse(badge, "test")).Do("test");
        }
        step();
        const Rect view = Camera::view();
        // Gathers everything a badge must avoid. Each badge is added only after its own check, so
        // it is compared with the badges before it and not with itself.
        std::vector<Rect> taken;
        for (const Rect& cover : EagleEyes::Instance->mapCovers()) {
            taken.push_back({cover.min + view.centre(), cover.max + view.centre()});
        }
        for (const auto& [name, island] : Monitor::Instance->islands) {
            if (!island->invisible) taken.push_back(island->pictureRect());
        }
        taken.push_back(find("ingame_saving_game/saving").worldRect());  // It shows at every wave's save.
        for (const auto& label : EagleEyes::Instance->events->getAllInChildren<EnemyDescriptionLabel>()) {
            const Rect box = label->button->worldRect();
            EXPECT_TRUE(view.contains(box.min) && view.contains(box.max)) << "level " << index;
            EXPECT_TRUE(std::ranges::none_of(taken, [&box](const Rect& other) { return other.overlaps(box); }))
                << "level " << index << " badge at " << box.centre().y - view.centre().y;
            taken.push_back(box);
        }
        screenshot(fmt::format("badges_{}_{}", index, GetParam().name));
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, StartingView, testing::ValuesIn(starting_shapes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace ombrevale
