/*
 * Switches one tower's own panel between its status page and its upgrades page, and fills in the
 * page of figures. The flags drill_down, scroll and info record what is open, and the toggles in
 * the header flip the first and last of them.
 */
#include "controls/runes/toy_button_driver.h"

#include "controls/runes/toy_button.h"
#include "controls/widget_parts.h"
#include "flow/util/get.h"
#include "screens/labels/my_label.h"
#include "stats/my_float.h"
#include "stats/runes/rune.h"
#include "stats/skills/stat_bit.h"
#include "stats/skills/stat_sum.h"
#include "towers/toy.h"

namespace ombrevale {

void Toy_Button_Driver::onCreate() {
    for (const Ref<Toy_Button>& button : buttons) button->toy_parent = parent;
    setDrillDown(false);
    setInfo(false);
}

void Toy_Button_Driver::setDrillDown(bool show) {
    // Cleared first because CheckUpgrades can only raise it; a value from an earlier opening would
    // otherwise remain.
    scroll = false;
    drill_down = show;
    if (show) {
        CheckUpgrades();
    } else {
        setShown(info_panel, false);
        for (const Ref<Toy_Button>& button : buttons) {
            if (button->type == "drilldown") setShown(button, false);
        }
    }
    setShown(drill_down_panel, drill_down);
    setShown(scroll_panel, scroll);
    setShown(status_panel, !drill_down);

    constexpr float levels_in_full_bar = 10;
    if (!drill_down && level && parent && parent->rune) {
        // The bar's width is the rune's level over ten: level 4 gives 0.4. The height is kept.
        level->setSize({static_cast<float>(parent->rune->level) / levels_in_full_bar, level->layout().size.y});
    }
}

// Upgrade buttons are shown whether or not they can be bought now; one that can is enough to raise
// scroll.
void Toy_Button_Driver::CheckUpgrades() {
    for (const Ref<Toy_Button>& button : buttons) {
        const bool is_upgrade = button->type == "upgrade";
        setShown(button, is_upgrade);
        if (is_upgrade && parent && parent->rune->CanUpgrade(button->effect_type) == StateType::Yes) scroll = true;
    }
    setShown(upgrade, scroll);
}

// info becomes true only once some label's skill has a figure; labels without one are hidden.
void Toy_Button_Driver::setInfo(bool show) {
    info = false;
    setShown(info_panel, show);
    if (!show || !parent) return;

    const auto bundle = parent->rune->GetStats(false);
    for (const Ref<MyLabel>& label : labels) {
        const auto skill = bundle ? bundle->GetStatBit(label->effect_type) : nullptr;
        if (!skill || !skill->hasStat()) {
            setShown(label, false);
            continue;
        }
        info = true;
        const bool shows_figure = label->type == "info";
        if (shows_figure) label->setText(skill->getDetailStats().at(0).toString());
        // The label of a generic effect gets its text, but its visibility is left as it was.
        if (!shows_figure || !Get::isGeneric(label->effect_type)) setShown(label, true);
    }
}

}  // namespace ombrevale
