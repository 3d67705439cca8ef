#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace ombrevale {

class MyLabel;
class Toy;
class Toy_Button;

/// A rune panel that belongs to a single tower, with a status page, a page of upgrades and a page of figures.
class Toy_Button_Driver final : public Component {
public:
    std::vector<Ref<Toy_Button>> buttons;
    std::vector<Ref<MyLabel>> labels;
    Ref<Toy> parent;
    bool drill_down = false;
    bool scroll = false;  ///< Some skill can be upgraded now.
    bool info = false;
    Ref<MyLabel> upgrade;
    Ref<Object> info_panel;
    Ref<Object> status_panel;
    Ref<Object> drill_down_panel;
    Ref<Object> scroll_panel;
    Ref<Object> level;

    void setDrillDown(bool show);
    void setInfo(bool show);
    void CheckUpgrades();
    void toggleInfo() { setInfo(!info); }
    void toggleDrillDown() { setDrillDown(!drill_down); }

private:
    void onCreate() override;

    DESCRIBE_FIELDS(Toy_Button_Driver, (), buttons, labels, parent, upgrade, info_panel, status_panel, drill_down_panel,
                    scroll_panel, level)
};

}  // namespace ombrevale
