/*
 * Plays the building of towers by hand: taps in an island's menu, drags from the tray, and the
 * camera and islands around them. A test enters the level through startLateLevel, takes a free
 * island, drives the pointer, then reads the result from the game's singletons and the texts on
 * screen. The menu needs two taps on one choice, the first to preview and the second to build,
 * while the tray builds on release. Both spend from the same purse of 1000 dreams, so many checks
 * compare dreams() with purse less a price. The parameterised suite at the end repeats the card
 * checks over several screens and languages.
 */
#include "controls/controls_test.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <regex>
#include <stdexcept>
#include <utility>

#include "controls/spy_glass.h"
#include "flow/central.h"
#include "flow/noisemaker.h"
#include "flow/peripheral.h"
#include "flow/sun.h"
#include "monsters/hit_me.h"
#include "platform/audio/audio.h"
#include "platform/core/strings.h"
#include "platform/data/terms.h"
#include "platform/drawing/camera.h"
#include "platform/input/pointer.h"
#include "screens/eagle_eyes.h"
#include "screens/selection/monitor.h"
#include "screens/selection/range_indicator.h"
#include "stats/wishes/inventory.h"
#include "towers/building.h"
#include "towers/island_button.h"
#include "towers/toy.h"
#include "towers/weapons/firearm.h"

namespace ombrevale {
namespace {

using testing::HasSubstr;

class BuildMenu : public ControlsTest {
protected:
    /// A point of the road that nothing covers, neither the menu nor an island.
    static Vec2 bareRoad() {
        // Tries the road in steps of a twentieth of its length and takes the first point that is
        // in view and whose hit is the spyglass object itself. Anything lying over the road would
        // be hit instead, so a tap on the point returned reaches the map.
        for (float share = 0.05f; share < 1; share += 0.05f) {
            const Vec2 point = pointOnPath(share);
            if (Camera::view().contains(point) &&
                Pointer::hitAt(Camera::worldToScreen(point)) == &Monitor::Instance->my_spyglass->object()) {
                return point;
            }
        }
        // Throwing ends the test with a clear reason, where a made-up point would tap some other
        // control and fail later.
        throw std::runtime_error("the whole road is covered");
    }
};
class Tray : public ControlsTest {};
class MapCamera : public ControlsTest {};
class Islands : public ControlsTest {};

// A signal that is not set counts as no circle, so this can be asked before anything has been
// selected.
bool circleShown() {
    return Monitor::Instance->signal && Monitor::Instance->signal->status;
}

TEST_F(BuildMenu, PreviewsOnTheFirstTapAndBuildsOnTheSecond) {
    startLateLevel();
    Island_Button& island = freeIsland();
    tap(island.object());
    EXPECT_EQ(textOf("build_airy_tower/price"), "30");
    EXPECT_TRUE(isShown("build_modulator"));
    EXPECT_FALSE(isShown("build_slow_ghost"));

    // Tapping one tower and then another must not count as the two taps that build: the second
    // choice replaces the first, and the island stays empty with the preview and the circle on
    // show.
    click("build_sensible_tower");
    click("build_airy_tower");
    EXPECT_FALSE(island.my_toy);
    EXPECT_TRUE(circleShown());
    EXPECT_TRUE(isShown("build_menu/mirror/description"));

    click("build_airy_tower");
    ASSERT_TRUE(island.my_toy);
    EXPECT_EQ(island.my_toy->my_name, "airy_tower");
    // The price read from the button, 30, is what leaves the purse: 1000 becomes 970.
    EXPECT_EQ(dreams(), purse - 30);
    EXPECT_FALSE(isShown("build_airy_tower"));
    EXPECT_FALSE(circleShown());
    // Building also lets go of the island; a selection left behind would make the next tap act on
    // an island that is already taken.
    EXPECT_EQ(Monitor::Instance->island_selected, Monitor::bad);
}

TEST_F(BuildMenu, ClosesOnATapElsewhereAndRefusesWhatIsTooDear) {
    startLateLevel();
    // Adds a negative amount, 45 - 1000 = -955, which leaves 45 dreams: 5 short of the vexing
    // tower's 50, yet enough for the sensible tower built at the end.
    Peripheral::Instance->addDreams(45 - dreams(), {}, false);
    Island_Button& island = freeIsland();
    tap(island.object());
    click("build_vexing_tower");
    click("build_vexing_tower");
    EXPECT_FALSE(island.my_toy);

    // The refusal leaves the menu open, so another tower can be previewed in it straight away. The
    // tap on the ground then has to close the menu and also clear the selected toy.
    click("build_sensible_tower");
    tapGround();
    EXPECT_FALSE(isShown("build_sensible_tower"));
    EXPECT_EQ(Peripheral::Instance->getSelectedToy(), "");

    // The choice is forgotten, so one tap does not build.
    tap(island.object());
    click("build_sensible_tower");
    EXPECT_FALSE(island.my_toy);
    // The button at the chosen spot confirms the preview just as a second tap on the tower's own
    // button does.
    click("build_here");
    EXPECT_TRUE(island.my_toy);
}

TEST_F(BuildMenu, ClosesOnATapOnTheRoadAndOnAMonsterWalkingThere) {
    startLateLevel();
    const auto menuOpen = [] { return isShown("build_sensible_tower"); };
    tap(freeIsland().object());
    ASSERT_TRUE(menuOpen());
    // A tap on the road goes to the map object under it, which must close the menu as bare ground
    // does.
    tapAt(bareRoad());
    EXPECT_FALSE(menuOpen());

    tap(freeIsland().object());
    const Ref<HitMe> tank = Peripheral::Instance->makeMonster("Tank", 0, 1, 1);
    // The monster can be tapped only once it has come within reach, so the test waits for that
    // before the tap that should both close the menu and open the enemy card.
    ASSERT_TRUE(waitUntil([&] { return canTap(tank->object()); }));
    tap(tank->object());
    EXPECT_TRUE(isShown("enemy_info/enemy_card"));
    EXPECT_FALSE(menuOpen());
    EXPECT_EQ(Monitor::Instance->island_selected, Monitor::bad);
}

TEST_F(BuildMenu, ItsCardGivesTheFiguresThatTheTowerHasOnceBuilt) {
    startLateLevel();
    // The city has to stand first, because the temporary islands offer no ghost towers without it.
    build("sensible_city");
    const auto figure = [](const std::string& card, const std::string& caption) {
        std::smatch found;
        // The caption is used as a pattern, which is why callers escape the brackets in "Recharge
        // \\(s\\)". The figure is what stands in bold after the tab: "Damage\t<b>12</b>" gives
        // "12", and a card without the caption gives "none".
        const bool has = std::regex_search(card, found, std::regex(caption + "\t<b>([^<]+)</b>"));
        return has ? found[1].str() : "none";
    };
    for (const auto& [kind, island_type] :
         {std::pair("sensible_tower", IslandType::Permanent), std::pair("vexing_tower", IslandType::Permanent),
          std::pair("sensible_tower_ghost", IslandType::Temporary)}) {
        // Three kinds at two times of day make six towers, each on an island of its own. The time
        // is set before the menu opens, so that the offer and the finished tower are compared
        // under the same light.
        for (const TimeName time : {TimeName::Day, TimeName::Night}) {
            Sun::Instance->setCurrentDayTime(time);
            Island_Button& island = freeIsland(island_type);
            tap(island.object());
            click(fmt::format("build_{}", kind));
            // The card has to be read between the two clicks: the first fills it and the second
            // builds and closes the menu.
            const std::string card = textOf("build_menu/mirror/description/side/upright/card/text");
            const std::string damage = figure(card, "Damage");
            const std::string recharge = figure(card, "Recharge \\(s\\)");
            click(fmt::format("build_{}", kind));
            ASSERT_TRUE(waitUntil([&] { return !island.my_toy->building->construction_in_progress; }));

            tapTower(*island.my_toy);
            const std::string panel = textOf("tower_card/body");
            if (island_type == IslandType::Temporary) {
                // The panel of a ghost tower puts both figures into one sentence, where the other
                // towers have a line for each, so the offered figures are looked for inside that
                // sentence.
                EXPECT_THAT(panel, HasSubstr(fmt::format("{} damage every {} s", damage, recharge))) << kind;
            } else {
                EXPECT_EQ(figure(panel, "Damage"), damage) << kind;
                EXPECT_EQ(figure(panel, "Recharge \\(s\\)"), recharge) << kind;
            }
            // A second tap on the tower puts its panel away, so that it does not lie over the next
            // island.
            tapTower(*island.my_toy);
        }
    }
}

TEST_F(BuildMenu, ItsCardFollowsTheTimeOfDayThatTurnsWhileItIsOpen) {
    startLateLevel();
    Sun::Instance->setCurrentDayTime(TimeName::Day);
    Island_Button& island = freeIsland();
    tap(island.object());
    click("build_sensible_tower");
    const std::string by_day = textOf("build_menu/mirror/description/side/upright/card/text");
    // The time turns while the card is open, with no tap in between, so a changed text shows that
    // the open card refreshes itself.
    Sun::Instance->setCurrentDayTime(TimeName::Night);
    const std::string at_night = textOf("build_menu/mirror/description/side/upright/card/text");
    EXPECT_NE(at_night, by_day);

    tapGround();
    tap(island.object());
    click("build_sensible_tower");
    // A card opened afresh at night must read the same as the one that was refreshed, which shows
    // that the refresh gives the whole night text and not a mixture of the two.
    EXPECT_EQ(textOf("build_menu/mirror/description/side/upright/card/text"), at_night);
}

TEST_F(BuildMenu, APlacementThatFailsSoundsLikeOneAndCostsNothing) {
    startLateLevel();
    Island_Button& island = freeIsland();
    tap(island.object());
    click("build_sensible_tower");
    for (GameSound& sound : Noisemaker::Instance->sounds) sound.android = false;  // Only a source tells that it plays.
    // The tower is previewed while the island is free, and the island is filled only then. The
    // second click therefore passes the menu's choice and fails at the placement itself.
    island.my_toy = Monitor::Instance->castle_island->my_toy;                     // Taken behind the menu's back.
    click("build_sensible_tower");
    // The failure must leave the purse whole, play the error sound and not the success sound, and
    // still close the menu.
    EXPECT_EQ(dreams(), purse);
    EXPECT_TRUE(find("error_click").get<AudioSource>()->isPlaying());
    EXPECT_FALSE(find("success_click").get<AudioSource>()->isPlaying());
    EXPECT_FALSE(isShown("build_sensible_tower"));
}

TEST_F(BuildMenu, OffersNightTowersOnceTheCityStandsAndATapRechargesThem) {
    startLateLevel();
    tap(freeIsland(IslandType::Temporary).object());
    EXPECT_FALSE(isShown("build_slow_ghost"));
    tapGround();

    build("sensible_city");
    Toy& ghost = build("slow_ghost", IslandType::Temporary);
    const Inventory& inventory = *Peripheral::Instance->my_inventory;
    // The level began with 20 sensible wishes, and 15 are left once the city and the ghost stand.
    EXPECT_EQ(inventory.GetWishScore(), 15);

    // Three rounds are left in the ghost, so one tap on it shows a recharge of ten, 3 + 10 = 13,
    // paid for with one wish, 15 - 1 = 14.
    ghost.firearm->setAmmo(3);
    tapTower(ghost);
    EXPECT_EQ(ghost.firearm->Ammo(), 13);
    EXPECT_EQ(inventory.GetWishScore(), 14);
    runFor(0.6f);
    EXPECT_FALSE(circleShown());

    // The button fills the ghost right up to max_ammo, whatever the step of a tap is, and then
    // goes away, since there is nothing left to add.
    tapGround();
    click("add_ammo");
    EXPECT_EQ(ghost.firearm->Ammo(), ghost.firearm->max_ammo);
    EXPECT_FALSE(isShown("add_ammo"));
    EXPECT_FALSE(paused());
}

TEST_F(Tray, KeepsThePictureUnderTheFingerAndBuildsWhereItIsDropped) {
    // The size has to be set before the level starts. On this 4:3 screen the picture must still
    // sit under the finger.
    options.width = 1024;
    options.height = 768;
    startLateLevel();
    Island_Button& island = freeIsland();
    const Object& picture = find("drag_vexing_tower/mirror/picture");
    const Vec2 rest = picture.position2D();

    press(rest);
    moveTo(island.position2D());
    EXPECT_LT(distance(picture.position2D(), island.position2D()), 0.02f);
    EXPECT_TRUE(circleShown());
    // The same movement over the map would drag the camera, so the view has to keep its centre
    // while a tower is being dragged.
    EXPECT_EQ(Camera::view().centre(), Vec2{});
    release();

    ASSERT_TRUE(island.my_toy);
    EXPECT_EQ(dreams(), purse - 50);
    EXPECT_EQ(picture.position2D(), rest);

    // Three drops that must be refused: on the island just taken, on bare ground, and on an island
    // of the wrong type. The dreams stay at 950 and no toy stays selected.
    drag(find("drag_vexing_tower"), island.position2D());
    drag(find("drag_vexing_tower"), bareGround());
    drag(find("drag_vexing_tower"), freeIsland(IslandType::Temporary).position2D());
    EXPECT_EQ(dreams(), purse - 50);
    EXPECT_EQ(Peripheral::Instance->getSelectedToy(), "");
}

TEST_F(Tray, FreesTheCameraWhenTheDraggedButtonGoes) {
    startLateLevel();
    for (const std::string tower : {"sensible_city", "airy_tower_hero"}) {
        Island_Button& island = freeIsland();
        drag(find("drag_" + tower), island.position2D());
        EXPECT_TRUE(island.my_toy) << tower;
        // While a tower is dragged the camera is locked. If the button goes away on the drop, the
        // lock must still be lifted, or the map could not be moved any more.
        EXPECT_FALSE(Monitor::Instance->my_spyglass->isDisabledByDragButton()) << tower;
        // The tray closes its ranks twice a second, so 0.6 seconds covers at least one such pass
        // before the next button is looked up.
        runFor(0.6f);
    }
    EXPECT_FALSE(isShown("drag_airy_tower_hero"));
}

TEST_F(Tray, ARefreshOfTheButtonsDoesNotEndADrag) {
    startLateLevel();
    Island_Button& island = freeIsland();
    press(find("drag_airy_tower").position2D());
    moveTo(bareGround());
    // The same refresh that startLateLevel calls, made here in the middle of a drag. It must keep
    // the pressed button alive, so that the release over the island still builds.
    EagleEyes::Instance->UpdateToyButtons("", ToyType::Null, false);
    moveTo(island.position2D());
    release();
    EXPECT_TRUE(island.my_toy);
}

TEST_F(Tray, ClosesUpAsAHeroIsDroppedAndNotUnderTheNextPress) {
    startLateLevel();
    const std::vector<std::string> slots{"drag_airy_tower_hero", "drag_vexing_tower_hero", "drag_sensible_city"};
    drag(find("drag_sensible_tower_hero"), freeIsland().position2D());
    // The pointer is still over the map, and the row has closed up already: nothing moves once the player looks back.
    std::vector<Vec2> places;
    for (const std::string& slot : slots) places.push_back(find(slot).position2D());
    // One second spans two passes of the tray's half-second tidying, so a slot that was still due
    // to move would have moved by now. The places are compared exactly, without a tolerance.
    runFor(1);
    for (std::size_t i = 0; i < slots.size(); ++i) EXPECT_EQ(find(slots[i]).position2D(), places[i]) << slots[i];

    Island_Button& island = freeIsland();
    // Presses the remembered place and not the button looked up anew. What gets built is then
    // proof that the airy hero is what stands there.
    press(places[0]);
    moveTo(island.position2D());
    release();
    ASSERT_TRUE(island.my_toy);
    EXPECT_EQ(island.my_toy->runetype, RuneType::Airy);
    EXPECT_EQ(island.my_toy->toy_type, ToyType::Hero);
}

// A player reaches for the tray as soon as a tower's page goes, however it was put away, quickly or slowly.
TEST_F(Tray, BuildsWhenDraggedTheMomentATowersPageCloses) {
    startLateLevel();
    const Toy& tower = build("sensible_tower");
    for (const bool on_the_tower : {true, false}) {
        // Two ways to close the page, five delays and two drag speeds make twenty rounds. A delay
        // of 0 frames presses the tray right after the page has gone.
        for (const int frames_after : {0, 1, 2, 5, 10}) {
            for (const int drag_frames : {2, 8}) {
                SCOPED_TRACE(fmt::format("closed on the {}, {} frames before a drag of {}",
                                         on_the_tower ? "tower" : "ground", frames_after, drag_frames));
                tapTower(tower);
                ASSERT_TRUE(isShown("sensible_page"));
                if (on_the_tower) {
                    tapTower(tower);
                } else {
                    tapGround();
                }
                ASSERT_FALSE(isShown("sensible_page"));
                step(frames_after);
                Island_Button& island = freeIsland();
                press(find("drag_airy_tower").worldRect().centre());
                moveTo(island.position2D(), drag_frames);
                release();
                ASSERT_TRUE(island.my_toy);
                // Takes the new tower away again, so that each round finds a free island, and
                // gives the game two frames before the page is opened once more.
                Peripheral::Instance->sellToy(*island.my_toy, 0);
                step(2);
            }
        }
    }
}

TEST_F(MapCamera, FollowsADragWithinTheMapAndIgnoresATremble) {
    startLateLevel();
    const SpyGlass& camera = *Monitor::Instance->my_spyglass;
    const Vec2 ground = bareGround();
    press(ground);
    // A finger that slips by 0.05 is still a tap, so the camera must not move at all.
    moveTo(ground + Vec2{0.05f, 0}, 2);
    release();
    EXPECT_EQ(Camera::view().centre(), Vec2{});

    press(ground);
    // The map follows the finger, so the camera goes the opposite way: a drag by (-1, 0.5) leaves
    // it at (1, -0.5).
    moveTo(ground + Vec2{-1, 0.5f});
    release();
    EXPECT_LT(distance(Camera::view().centre(), {1, -0.5f}), 0.01f);

    press(ground);
    // From (1, -0.5) this drag would lead to (7, -4.5), beyond the map. The camera stops exactly
    // at its limits, and the right edge of the view stays within half the map's width.
    moveTo(ground + Vec2{-6, 4});
    release();
    EXPECT_EQ(Camera::main()->position2D(), Vec2(camera.max_x, -camera.max_y));
    EXPECT_LE(Camera::view().max.x, camera.map_x_size / 2);

    // The next level starts in the middle again.
    Central::Instance->changeState(GameState::LevelList, "ToMap");
    waitForState(GameState::LevelList);
    startLevel(late_level - 1);
    EXPECT_EQ(Camera::main()->position2D(), Vec2{});
}

TEST_F(MapCamera, StaysStillWhileLockedAndGlidesToAPoint) {
    startLateLevel();
    SpyGlass& camera = *Monitor::Instance->my_spyglass;
    // With the lock on, a drag that would otherwise move the map by two units must leave the
    // camera at the origin.
    camera.DisableByEvent(true);
    press(bareGround());
    moveTo(bareGround() + Vec2{-2, 0});
    release();
    EXPECT_EQ(Camera::main()->position2D(), Vec2{});

    // A height of 50 lies far outside the map, so the glide ends at max_y. The camera reports
    // itself disabled on the way and is free again on arrival.
    camera.PointSpyglass({1, 50}, false);
    EXPECT_TRUE(camera.isDisabledByGameState());
    runFor(1);
    EXPECT_LT(distance(Camera::main()->position2D(), {1, camera.max_y}), 0.01f);
    EXPECT_FALSE(camera.isDisabledByGameState());
}

TEST_F(Islands, FlipOnlyAboveNormalDifficultyAndNeverWhenForced) {
    startLateLevel();
    Monitor& monitor = *Monitor::Instance;
    // Starts the level fifty times at one difficulty and counts how often the type of island_1
    // changes. Each start is compared with the one before it, so a change back counts as well.
    const auto flipsInFiftyStarts = [&](Difficulty difficulty, bool forced) {
        Peripheral::Instance->difficulty = difficulty;
        Island_Button& island = *monitor.findIsland("island_1");
        island.force_type = forced;
        int flips = 0;
        for (int start = 0; start < 50; ++start) {
            const IslandType before = island.island_type;
            monitor.InitLevel();
            flips += island.island_type != before;
        }
        return flips;
    };
    EXPECT_EQ(flipsInFiftyStarts(Difficulty::Normal, false), 0);
    EXPECT_EQ(flipsInFiftyStarts(Difficulty::Hard, true), 0);
    // The flips are random, hence the wide margin: 3 to 17 of the fifty starts pass, around a mean
    // of one in five.
    EXPECT_NEAR(flipsInFiftyStarts(Difficulty::Hard, false), 10, 7);
}

/// A screen and a language in which players have read the cards.
struct Shape {
    // Becomes part of the test's name and of the screenshots' names, so it is kept to plain
    // letters.
    const char* name;
    int width;
    int height;
    const char* language;
};

class BuildCards : public ControlsTest, public testing::WithParamInterface<Shape> {
protected:
    // The options are filled in by the constructor, before the test's body starts the level with
    // them. A language code that is not known makes value() throw, which fails the test at once.
    BuildCards() {
        options.width = GetParam().width;
        options.height = GetParam().height;
        options.language = Terms::languageFromCode(GetParam().language).value();
    }

    /// The card's lines of figures: each caption and its figure.
    static std::vector<std::string> figureLines(const std::string& card) {
        std::vector<std::string> lines;
        // The caption may hold neither a line break nor ">", so a tag standing before it on the
        // line is left out. "Damage\t<b>12</b>" becomes "Damage 12".
        const std::regex line("([^\n>]+)\t<b>([^<]+)</b>");
        for (auto found = std::sregex_iterator(card.begin(), card.end(), line); found != std::sregex_iterator();
             ++found) {
            lines.push_back((*found)[1].str() + " " + (*found)[2].str());
        }
        return lines;
    }
};

TEST_P(BuildCards, TheMenuAndTheTowerGiveTheSameFiguresInOneOrder) {
    startLateLevel();
    // What it does, then how often, then how far.
    std::vector<std::string> order;
    // The captions come from the game's own terms in the language under test, without their
    // colons, so the expected order needs no translations in the test.
    for (const char* caption : {"Damage - Label", "Recharge - Label", "Distance - Label"}) {
        order.emplace_back(trimmed(replaceAll(Terms::get(caption), ":", "")));
    }
    for (const char* kind : {"sensible_tower", "vexing_tower"}) {
        SCOPED_TRACE(kind);
        Island_Button& island = freeIsland();
        tap(island.object());
        click(fmt::format("build_{}", kind));
        screenshot(fmt::format("build_card_{}_{}", GetParam().name, kind));
        const std::vector<std::string> offered =
            figureLines(textOf("build_menu/mirror/description/side/upright/card/text"));
        click(fmt::format("build_{}", kind));
        // The toy is checked first, so the building is not reached through an island that is still
        // empty.
        ASSERT_TRUE(waitUntil([&] { return island.my_toy && !island.my_toy->building->construction_in_progress; }));

        tapTower(*island.my_toy);
        screenshot(fmt::format("tower_card_{}_{}", GetParam().name, kind));
        EXPECT_EQ(figureLines(textOf("tower_card/body")), offered);
        // Stops the test if a line is missing or extra, as the loop below indexes both lists by
        // the length of one.
        ASSERT_EQ(offered.size(), order.size());
        for (std::size_t i = 0; i < order.size(); ++i) EXPECT_TRUE(offered[i].starts_with(order[i])) << offered[i];
        // A longer language or a narrower screen may cut a text short without changing it, which
        // comparing strings would not show.
        EXPECT_THAT(clippedTexts(), testing::IsEmpty());
        tapTower(*island.my_toy);
    }
}

// The lambda puts each shape's name at the end of its test's name, so a failure names its screen,
// such as "wide", and not a number.
INSTANTIATE_TEST_SUITE_P(Screens, BuildCards,
                         testing::Values(Shape{"wide", 1920, 1080, "en"}, Shape{"tablet", 1024, 768, "ko"},
                                         Shape{"phone", 2340, 1080, "pt-BR"}),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace ombrevale
