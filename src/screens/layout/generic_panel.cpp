#include "screens/layout/generic_panel.h"

#include "controls/buttons/panel_object.h"
#include "platform/core/time.h"

namespace ombrevale {
namespace {

constexpr int fullest_circle = 5;

}  // namespace

void GenericPanel::update() {
    if (prompt && update_required) update_timer = 0;
    if (update_timer > 0) {
        update_timer -= Time::realDelta();
        return;
    }
    update_timer = update_interval;
    if (!update_required) return;
    UpdatePanel();
    update_required = false;
}

void GenericPanel::adopt(PanelObject& item) {
    item.SetPanel(this);
}

Vec2 GenericPanel::positionOf(int index) const {
    const Vec2 offset{x_offset, y_offset};
    if (panel_type == PanelType::Circle) {
        return current_buttons > fullest_circle ? inTwoRows(index) : onCircle(index) + offset;
    }
    float step = spacing;
    if (dynamic_spacing) step = current_buttons > 1 ? max_width / static_cast<float>(current_buttons - 1) : 0;
    const float along = step * static_cast<float>(index);
    return offset + (panel_type == PanelType::Horizontal ? Vec2{along, 0} : Vec2{0, along});
}

Vec2 GenericPanel::inTwoRows(int index) const {
    const int top_count = (current_buttons + 1) / 2;
    const bool on_top = index < top_count;
    const auto column = static_cast<float>(on_top ? index : index - top_count);
    const auto row_count = static_cast<float>(on_top ? top_count : current_buttons - top_count);
    return {spacing * (column - row_count / 2 + 0.5f), on_top ? spacing : -spacing};
}

}  // namespace ombrevale
