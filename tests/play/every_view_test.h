#pragma once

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
