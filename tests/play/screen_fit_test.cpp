#include <fmt/core.h>
#include <gmock/gmock.h>

#include <tuple>

#include "flow/central.h"
#include "platform/drawing/camera.h"
#include "platform/widgets/button.h"
#include "play/by_hand_test.h"

namespace ombrevale {
namespace {

struct Shape {
    const char* name;
    int width;
    int height;
};

/// Walks through every screen, in one shape of window and one language. With screenshots on, it pictures each.
class ScreenFitTest : public ByHandTest, public testing::WithParamInterface<std::tuple<Shape, const char*>> {
protected:
    void look(const std::string& screen) {
        SCOPED_TRACE(screen);
        runFor(0.3f);
        screenshot(fmt::format("{}_{}_{}", screen, std::get<0>(GetParam()).name, std::get<1>(GetParam())));
        EXPECT_THAT(clippedTexts(), testing::IsEmpty());

        const Rect view = Camera::view();
        for (const Ref<Button>& button : find("Canvas").getAllInChildren<Button>()) {
            if (!button->activeAndEnabled()) continue;
            const Rect box = button->object().worldRect();
            EXPECT_TRUE(view.contains(box.min) && view.contains(box.max)) << button->object().path();
        }
    }

    void lookAndCancel(const std::string& opener, const std::string& question) {
        click(opener);
        look(question);
        click(question + "/page/no");
    }
};

TEST_P(ScreenFitTest, NothingIsClippedOrOffScreen) {
    const auto [shape, language] = GetParam();
    options.width = shape.width;
    options.height = shape.height;
    options.language = Terms::languageFromCode(language).value();

    boot();
    look("title");
    lookAndCancel("slot_0/delete", "confirm_delete");
    click("title_settings");
    look("settings");
    click("close_settings");
    click("slot_0/card");
    look("first_map");

    openMap(9);
    look("map");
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
    press(find("health_status").position2D());
    ASSERT_TRUE(waitUntil([] { return isShown("health_status/hint"); }, 1));
    release();
    look("in_level");
    click("start_wave");
    runFor(1);
    click("open_menu");
    look("menu");
    for (const std::string name : {"restart", "to_map", "quit"}) lookAndCancel("menu_" + name, "confirm_" + name);
    click("menu_back_one");
    waitFor(GameState::InGame);
    loseLevel();
    look("lost");

    click("lost_back_one/button");
    waitFor(GameState::InGame);
    winLevel();
    look("won");
    click("won_continue");
    look("ending");
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenFitTest,
    testing::Combine(testing::Values(Shape{"wide", 1280, 720}, Shape{"tablet", 1024, 768}, Shape{"phone", 1300, 600}),
                     testing::Values("en", "pt-BR", "ko")),
    [](const auto& info) { return std::get<0>(info.param).name + ("_" + std::string(std::get<1>(info.param), 2)); });

}  // namespace

}  // namespace ombrevale
