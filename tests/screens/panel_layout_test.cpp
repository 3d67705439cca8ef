/*
 * Lays out items in rows and circles and checks their local positions. panelOf writes a scene with
 * the wanted number of labels and hands it to build, and expectAt compares one item of the
 * finished panel with a place. Changes made after the build reach the positions through
 * RequireUpdate, which takes effect over later frames, or through UpdatePanel, whose result is
 * checked at once.
 */
#include <fmt/core.h>

#include "platform/core/time.h"
#include "screens/labels/my_label.h"
#include "screens/layout/generic_panel.h"
#include "screens/layout/list_panel.h"
#include "screens/widget_test.h"

namespace ombrevale {
namespace {

class PanelLayoutTest : public WidgetTest {
protected:
    // Panel and component must name the same type, as one finds the component and the other
    // creates it. The settings are pasted in after the list and a comma, so they must hold at
    // least one JSON member and no comma at the end.
    template <class Panel = GenericPanel>
    Panel& panelOf(int count, const std::string& settings, const std::string& component = "GenericPanel") {
        std::string list;
        std::string children = R"("background": {})";
        for (int i = 0; i < count; ++i) {
            list += fmt::format(R"({}"./item{}")", i > 0 ? "," : "", i);
            children += fmt::format(R"(, "item{}": {{"MyLabel": {{}}}})", i);
        }
        return build<Panel>(
            fmt::format(R"({{"{}": {{"list": [{}], {}}}, "children": {{{}}}}})", component, list, settings, children));
    }

    // The item is an index into the panel's list, not the number in its name; the two part once a
    // label is removed.
    static void expectAt(const ItemPanel& panel, int item, Vec2 place) {
        EXPECT_LT(distance(panel.list[item]->object().localPosition().xy(), place), 1e-4f) << "item " << item;
    }
};

TEST_F(PanelLayoutTest, ARowClosesUpOnRequestEvenInAPause) {
    GenericPanel& panel = panelOf(3, R"("spacing": 100, "x_offset": -100, "background_image": "./background")");
    expectAt(panel, 2, {100, 0});

    Time::setScale(0);
    panel.list[1]->object().setActive(false);
    panel.RequireUpdate();
    // Nothing moves within the call itself. Later the third item becomes the second one shown:
    // -100 + 1 * 100 = 0.
    expectAt(panel, 2, {100, 0});
    runFor(0.6f);
    expectAt(panel, 2, {0, 0});
    EXPECT_EQ(panel.background_image->localScale(), Vec3(2, 1, 1));
    EXPECT_EQ(panel.background_image->localPosition().x, 50);
}

TEST_F(PanelLayoutTest, AFullCircleBecomesTwoRows) {
    const std::string circle = R"("panel_type": "Circle", "radius": 1, "spacing": 2)";
    expectAt(panelOf(4, circle), 1, {0, 1});

    const GenericPanel& crowded = panelOf(7, circle);
    // Seven items split into four and three, each row centred with a spacing of 2: x runs -3, -1,
    // 1, 3 above and -2, 0, 2 below.
    expectAt(crowded, 0, {-3, 2});
    expectAt(crowded, 4, {-2, -2});

    // A List_Panel keeps six items on the circle: item 3 is half a turn round, at (-1, 0).
    expectAt(panelOf<List_Panel>(6, circle, "List_Panel"), 3, {-1, 0});
}

TEST_F(PanelLayoutTest, DynamicSpacingLeavesASingleItemAtTheOffsets) {
    const std::string spread = R"("dynamic_spacing": true, "max_width": 6, "x_offset": 1, "y_offset": 2)";
    // Three items share the width over two gaps, 6 / 2 = 3, so the last is at 1 + 2 * 3 = 7. A
    // single item has no gap to divide by.
    expectAt(panelOf(3, spread), 2, {7, 2});
    expectAt(panelOf(1, spread), 0, {1, 2});
}

TEST_F(PanelLayoutTest, AnItemThatIsNotDisplayedIsNeitherCountedNorRemoved) {
    GenericPanel& panel = panelOf(3, R"("spacing": 1)");
    panel.list[0]->do_not_display = true;
    panel.RemoveLabel("item0");
    panel.RemoveLabel("item1");
    panel.UpdatePanel();
    // item0 and item2 remain. The size is asserted because index 1 is read below, where item2
    // takes the first place as item0 is not counted.
    ASSERT_EQ(panel.list.size(), 2U);
    EXPECT_EQ(panel.current_buttons, 1);
    expectAt(panel, 1, {0, 0});
}

}  // namespace

}  // namespace ombrevale
