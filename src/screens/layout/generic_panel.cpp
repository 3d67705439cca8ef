/*
 * Serves layout requests on a timer and works out where each shown item stands. The inherited
 * UpdatePanel calls back into positionOf, which steps along rows and columns itself and hands
 * circles to placeOf, and that turns to inTwoRows once a circle is too full.
 */
#include "screens/layout/generic_panel.h"

#include <cmath>

#include "controls/buttons/panel_object.h"
#include "platform/core/time.h"

namespace ombrevale {

void GenericPanel::update() {
    if (prompt && update_required) update_timer = 0;
    if (update_timer > 0) {
        update_timer -= Time::realDelta();
        return;
    }
    // Restarts even when nothing was asked for, so a request may wait up to one interval.
    update_timer = update_interval;
    if (!update_required) return;
    UpdatePanel();
    // Cleared after the layout, so a request made during it counts as served.
    update_required = false;
}

void GenericPanel::adopt(PanelObject& item) {
    item.SetPanel(this);
}

Vec2 GenericPanel::positionOf(int index) const {
    const Vec2 offset{x_offset, y_offset};
    if (panel_type == PanelType::Circle) return placeOf(index, current_buttons, turn);
    float step = spacing;
    // A single item has no gap to share, and the test avoids dividing by zero; five items over a
    // width of 8 stand 2 apart.
    if (dynamic_spacing) step = current_buttons > 1 ? max_width / static_cast<float>(current_buttons - 1) : 0;
    const float along = step * static_cast<float>(index);
    return offset + (panel_type == PanelType::Horizontal ? Vec2{along, 0} : Vec2{0, along});
}

Vec2 GenericPanel::placeOf(int index, int count, const PanelTurn& turned) const {
    if (count > fullest_circle) return inTwoRows(index, count, turned);
    const auto at = static_cast<float>(index);
    // An arc is centred on its facing: three items, 30 apart and facing 90, stand at 60, 90 and
    // 120.
    const float degrees = turned.spread > 0 ? turned.degrees + turned.spread * (at - static_cast<float>(count - 1) / 2)
                                            : turned.degrees + 360 * at / static_cast<float>(count);
    const float angle = degrees * pi / 180;
    return Vec2{std::cos(angle), std::sin(angle)} * radius * turned.reach + Vec2{x_offset, y_offset};
}

Vec2 GenericPanel::inTwoRows(int index, int count, const PanelTurn& turned) const {
    const bool split = turned.top_row > 0 && turned.top_row < count;
    const int top_count = split ? turned.top_row : (count + 1) / 2;
    const bool on_top = index < top_count;
    const auto column = static_cast<float>(on_top ? index : index - top_count);
    const auto row_count = static_cast<float>(on_top ? top_count : count - top_count);
    // Centres each row on zero: three items stand at -1, 0 and 1 times the spacing.
    return {spacing * (column - row_count / 2 + 0.5f), on_top ? spacing * turned.above : -spacing * turned.below};
}

}  // namespace ombrevale
