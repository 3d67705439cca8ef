/*
 * Measures what is on the screen in every pairing of window shape and language. The constructor
 * puts the pair into the options, so it takes effect when a test starts the game; after that a
 * test opens a page and calls look or check on it.
 */
#include "play/every_view_test.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "controls/runes/global_toy_button_driver.h"
#include "controls/runes/toy_button.h"
#include "platform/drawing/camera.h"
#include "platform/widgets/button.h"

namespace ombrevale {

EveryView::EveryView() {
    const auto [shape, language] = GetParam();
    options.width = shape.width;
    options.height = shape.height;
    options.language = Terms::languageFromCode(language).value();
}

void EveryView::check(const std::string& what) {
    // Measured against the view and not in pixels: about 50 pixels in a window 720 high, 42 in one
    // 600 high.
    constexpr float finger = 0.07f;  // Of the screen's height.

    SCOPED_TRACE(what);
    runFor(0.3f);
    EXPECT_THAT(clippedTexts(), testing::IsEmpty());
    const Rect view = Camera::view();
    for (const char* canvas : {"Canvas", "Services"}) {
        for (const Ref<Button>& button : find(canvas).getAllInChildren<Button>()) {
            // A button that is hidden or switched off may lie anywhere and have any size.
            if (!button->activeAndEnabled()) continue;
            const Rect box = button->object().worldRect();
            EXPECT_TRUE(view.contains(box.min) && view.contains(box.max)) << button->object().path();
            EXPECT_GE(std::min(box.size().x, box.size().y) / view.size().y, finger) << button->object().path();
        }
    }
}

void EveryView::look(const std::string& what) {
    check(what);
    screenshot(fmt::format("{}_{}_{}", what, std::get<0>(GetParam()).name, std::get<1>(GetParam())));
}

void EveryView::browseSkills(const std::string& page) {
    for (const Ref<Toy_Button>& button : find(page).getAllInChildren<Toy_Button>()) {
        // Passes over buttons that are no upgrades or cannot be tapped at the moment, so a page
        // with none of them checks nothing.
        if (!Global_Toy_Button_Driver::UpgradeButton(button->type) || !canTap(button->object())) continue;
        tap(button->object());
        check(button->object().path());
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, EveryView,
                         testing::Combine(testing::ValuesIn(window_shapes), testing::Values("en", "pt-BR", "ko")),
                         [](const auto& info) {
                             // Only the first two letters of the language, since a test name may
                             // not hold the hyphen of pt-BR: wide_pt.
                             return std::get<0>(info.param).name + ("_" + std::string(std::get<1>(info.param), 2));
                         });

}  // namespace ombrevale
