#pragma once

#include <array>
#include <ostream>
#include <string>
#include <tuple>

#include "controls/controls_test.h"

namespace ombrevale {

struct WindowShape {
    const char* name;
    int width;
    int height;

    friend std::ostream& operator<<(std::ostream& out, const WindowShape& shape) { return out << shape.name; }
};

/// The shapes that every screen must fit: 16:9, 4:3, a phone's 19.5:9 and a 21:9 monitor.
inline constexpr std::array<WindowShape, 4> window_shapes{
    {{"wide", 1280, 720}, {"tablet", 1024, 768}, {"phone", 1300, 600}, {"ultrawide", 1680, 720}}};

/// A test that runs in each shape of window and each language, and looks at what it opens.
///
/// With OMBREVALE_SCREENSHOTS set it leaves a picture of each look.
class EveryView : public ControlsTest, public testing::WithParamInterface<std::tuple<WindowShape, const char*>> {
protected:
    EveryView();

    /// Expects every text to be whole, and every button to be on the screen and large enough for a finger.
    void check(const std::string& what);
    /// The same, and takes the picture.
    void look(const std::string& what);
    /// Checks the description of each skill that a page of a rune panel offers.
    void browseSkills(const std::string& page);
};

}  // namespace ombrevale
