#include <fmt/core.h>
#include <gmock/gmock.h>
#include <cmath>

#include "content/events/game_action.h"
#include "controls/build/island_floating_button_driver.h"
#include "controls/buttons/panel_object.h"
#include "controls/controls_test.h"
#include "flow/central.h"
#include "flow/peripheral.h"
#include "platform/drawing/camera.h"
#include "platform/drawing/sprite_renderer.h"
#include "platform/scene/scene.h"
#include "screens/eagle_eyes.h"
#include "screens/layout/clear_spot.h"
#include "screens/layout/generic_panel.h"
#include "screens/overlays/callout.h"
#include "screens/selection/monitor.h"
#include "support/three_displays.h"
#include "towers/building.h"
#include "towers/island_button.h"
#include "towers/toy.h"

namespace ombrevale {
namespace {

/// The islands that a rectangle hides, but for one.
std::vector<std::string> hiddenBy(const Rect& box, const Island_Button* own = nullptr) {
    std::vector<std::string> names;
    for (const auto& [name, island] : Monitor::Instance->islands) {
        if (island.get() == own || island->invisible || island->isHidden()) continue;
        if (box.overlaps(drawnIsland(*island))) names.push_back(name);
    }
    return names;
}

/// The display's controls that a rectangle covers.
std::vector<std::string> controlsUnder(const Rect& box, const std::vector<std::string>& except = {}) {
    std::vector<std::string> names;
    for (const Ref<Object>& control : EagleEyes::Instance->map_covers) {
        if (!control->activeInHierarchy() || std::ranges::find(except, control->name) != except.end()) continue;
        for (const Object* part : control->childList()) {
            if (part->activeInHierarchy() && part->worldRect().overlaps(box)) names.push_back(part->path());
        }
        if (control->childList().empty() && control->worldRect().overlaps(box)) names.push_back(control->path());
    }
    return names;
}

bool within(const Rect& outer, const Rect& inner) {
    const Rect loose{outer.min - Vec2{1e-3f, 1e-3f}, outer.max + Vec2{1e-3f, 1e-3f}};
    return loose.contains(inner.min) && loose.contains(inner.max);
}

const std::array<const char*, 3> first_towers{"build_sensible_tower", "build_airy_tower", "build_vexing_tower"};

/// Cards, rings and pages over the map, in the shapes and languages where a new player found them in the way.
class OverTheMap : public ControlsTest, public testing::WithParamInterface<Display> {
protected:
    OverTheMap() {
        options.width = GetParam().width;
        options.height = GetParam().height;
        options.language = Terms::languageFromCode(GetParam().language).value();
    }

    /// The first level as a new player has it, or the last with every tower on offer; towers stand on every third
    /// island, so that each menu opens beside some.
    void enter(int level) {
        if (level == 0) {
            startLevel(0);
            Peripheral::Instance->addDreams(purse - dreams(), {}, false);
        } else {
            startLateLevel();
        }
        int count = 0;
        for (const auto& [name, island] : Monitor::Instance->islands) {
            if (island->isBlocked() || island->invisible || island->island_type != IslandType::Permanent) continue;
            if (count++ % 3 == 0) buildToy("sensible_tower", name);
        }
        step(2);
    }

    /// Opens the build menu on each free island that a finger reaches.
    void onEveryFreeIsland(const std::function<void(Island_Button&, const std::string&)>& look) {
        for (const auto& [name, island] : Monitor::Instance->islands) {
            if (island->isBlocked() || island->island_type != IslandType::Permanent || !canTap(island->object()))
                continue;
            tap(island->object());
            runFor(0.4f);  // The items pop open.
            look(*island, name);
            Monitor::Instance->SetIslandNull();
            step(2);
        }
    }
};

TEST_P(OverTheMap, TheBuildCardHidesNoIslandTowerOrControl) {
    for (const int level : {0, Central::last_level}) {
        enter(level);
        onEveryFreeIsland([&](Island_Button&, const std::string& name) {
            click("build_sensible_tower");
            runFor(0.3f);
            SCOPED_TRACE(fmt::format("level {} {}", level, name));
            const Rect card = find("upright/card").worldRect();
            EXPECT_TRUE(within(Camera::view(), card));
            EXPECT_THAT(hiddenBy(card), testing::IsEmpty());
            EXPECT_THAT(controlsUnder(card), testing::IsEmpty());
            for (const char* item : first_towers) {
                if (isShown(item)) {
                    EXPECT_FALSE(card.overlaps(find(item).shownRect())) << item;
                }
            }
            screenshot(fmt::format("card_{}_{}_{}", GetParam().name, level, name));
        });
    }
}

// Where its items would hide a neighbour, the ring turns about its island, gathers into an arc or spreads its rows,
// and shrinks, never below a finger's size nor so far that its items hide its own island or each other, and never over
// the display's controls, nor where a tower that it offers shows once chosen. On the first and the crowded last level,
// in every shape, it then leaves every neighbour in sight, also at 4:3, where its buttons cannot shrink at all.
TEST_P(OverTheMap, TheBuildRingLeavesEveryNeighbourInSight) {
    constexpr float finger = 0.07f;         // Of the screen's height.
    constexpr float beside_island = 0.35f;  // How far off its island's middle a ring may stand, in world units.
    for (const int level : {0, Central::last_level}) {
        enter(level);
        onEveryFreeIsland([&](Island_Button& island, const std::string& name) {
            SCOPED_TRACE(fmt::format("level {} {}", level, name));
            const GenericPanel& panel = *EagleEyes::Instance->floating_tower_scroll_driver->my_panel;
            const Vec2 middle = panel.object().position2D();
            const Rect core = Rect::around(island.pictureRect().centre(), island.pictureRect().size() * 0.6f);
            std::vector<Rect> boxes;
            for (const Ref<PanelObject>& item : panel.list) {
                if (!item->object().activeSelf()) continue;
                const Object& shown = item->object();
                const Rect box = shown.shownRect();
                EXPECT_TRUE(within(Camera::view(), box)) << shown.name;
                EXPECT_GE(std::min(box.size().x, box.size().y) / Camera::view().size().y, finger) << shown.name;
                // Unless the screen's edge pushed it off its island.
                if (distance(middle, island.position2D()) < beside_island) {
                    EXPECT_FALSE(box.overlaps(core)) << shown.name;
                }
                EXPECT_THAT(hiddenBy(box, &island), testing::IsEmpty()) << shown.name;
                EXPECT_THAT(controlsUnder(box), testing::IsEmpty()) << shown.name;
                for (const Rect& other : boxes) EXPECT_FALSE(box.overlaps(other)) << shown.name;
                boxes.push_back(box);
            }
            screenshot(fmt::format("ring_{}_{}_{}", GetParam().name, level, name));
            // Choosing a tower shows it on the island, and the ring stands still for the tap that builds it.
            for (const char* tower : first_towers) {
                if (!isShown(tower)) continue;
                std::vector<Vec2> before;
                for (const Ref<PanelObject>& item : panel.list) before.push_back(item->object().position2D());
                click(tower);
                runFor(0.6f);
                ASSERT_TRUE(find("build_menu/preview").activeSelf()) << tower;
                for (std::size_t index = 0; index < before.size(); ++index) {
                    EXPECT_LT(distance(panel.list[index]->object().position2D(), before[index]), 1e-3f)
                        << tower << " moves " << panel.list[index]->object().name;
                }
            }
        });
    }
}

TEST_P(OverTheMap, TheTowerPageAndCardKeepClearOfTheSkillsAndTheirTower) {
    startLateLevel();
    giveSkill(RuneType::Sensible, EffectType::AirAttack);
    giveSkill(RuneType::Airy, EffectType::Frost);
    EagleEyes::Instance->UpdateToyButtons("", ToyType::Null, false);
    runFor(0.6f);
    for (const auto& [tower, page] : {std::pair{"sensible_tower", "sensible_page"},
                                      {"airy_tower", "airy_page"},
                                      {"vexing_tower_hero", "vexing_page"}}) {
        SCOPED_TRACE(tower);
        const Toy& toy = build(tower);
        tapTower(toy);
        step(2);
        const Rect sheet = find(page).worldRect();
        EXPECT_TRUE(within(Camera::view(), sheet));
        EXPECT_THAT(controlsUnder(sheet, {"tower_buttons"}), testing::IsEmpty());
        const Rect card = find("tower_panel/tower_card").worldRect();
        EXPECT_TRUE(within(Camera::view(), card));
        EXPECT_FALSE(card.overlaps(sheet));
        EXPECT_FALSE(card.overlaps(Rect::around(toy.island->position2D(), {1, 1})));
        EXPECT_THAT(controlsUnder(card, {"tower_buttons"}), testing::IsEmpty());
        // A skill's card, on its button.
        const Object& skill = find(std::string(page) + "/upgrade_Range/button");
        tap(skill);
        runFor(0.3f);
        const Object& skill_card = find("skill_card/full_size/card");
        const Rect shown = skill_card.worldRect();
        EXPECT_TRUE(within(Camera::view(), shown));
        EXPECT_FALSE(shown.overlaps(find("tower_panel/tower_card").worldRect()));
        EXPECT_THAT(controlsUnder(shown, {"tower_buttons"}), testing::IsEmpty());
        const Rect tail = skill_card.find("tail")->worldRect();
        EXPECT_NEAR(tail.centre().x, skill.position2D().x, 1e-3f);
        screenshot(fmt::format("page_{}_{}", GetParam().name, page));
        Monitor::Instance->SetIslandNull();
        step(2);
    }
}

// The tutorial's ring around a tower in the tray takes in the price below it: the ring's line, 60 of the picture's 70
// from its middle, passes outside the price's tag, which is a pill, and outside the tower's round face. The picture
// stays on the screen, but for the tray's first tower in the screen's corner, where only its line can.
TEST_P(OverTheMap, TheTutorialsRingAroundATrayTowerLeavesItsPriceReadable) {
    startLateLevel();
    buildToy("sensible_city", Camera::view().centre());
    EagleEyes::Instance->UpdateToyButtons("", ToyType::Null, false);
    runFor(0.6f);
    struct Case {
        const char* hint;
        const char* tower;
        bool in_the_corner;
    };
    for (const auto& [hint, tower, in_the_corner] :
         {Case{"ghosts", "drag_sensible_tower_ghost", false}, Case{"drag", "drag_sensible_tower", true}}) {
        SCOPED_TRACE(hint);
        GameAction(ActionType::SSkillPanel, "", std::string("Tutorial/Hints/") + hint, 0, true).Do("test");
        runFor(0.5f);
        Ref<Callout> shown;
        for (const Ref<Callout>& each : Scene::findAll<Callout>()) {
            if (each->activeAndEnabled()) shown = each;
        }
        ASSERT_TRUE(shown && shown->shownTarget());
        ASSERT_EQ(shown->shownTarget()->name, tower);
        const Rect pulsing = shown->ring->worldRect();
        const Vec2 line = pulsing.size() / shown->ring->localScale().x / 2 * 60 / 70;
        const Rect ring = Rect::around(pulsing.centre(), in_the_corner ? line * 2 : line / 30 * 70);
        EXPECT_TRUE(within(Camera::view(), ring));
        const auto inside = [&](Vec2 point) {
            const Vec2 off{(point.x - pulsing.centre().x) / line.x, (point.y - pulsing.centre().y) / line.y};
            return off.x * off.x + off.y * off.y < 1;
        };
        const Rect price = find(tower + std::string("/price")).worldRect();
        const float end = price.size().y / 2;
        for (const Vec2 point : {Vec2{price.min.x, price.centre().y}, Vec2{price.max.x, price.centre().y},
                                 Vec2{price.min.x + end, price.min.y}, Vec2{price.max.x - end, price.min.y},
                                 Vec2{price.min.x + end, price.max.y}, Vec2{price.max.x - end, price.max.y}}) {
            EXPECT_TRUE(inside(point)) << point.x << " " << point.y;
        }
        const Rect face = find(tower).worldRect();
        EXPECT_TRUE(inside({face.centre().x, face.max.y}));
        screenshot(fmt::format("tray_ring_{}_{}", GetParam().name, hint));
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, OverTheMap, testing::ValuesIn(three_displays),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace ombrevale
