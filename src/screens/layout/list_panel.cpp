/*
 * Places shown items in a row, a column or a circle; more than six on a circle form one row
 * instead, raised by twice the spacing.
 */
#include "screens/layout/list_panel.h"

namespace ombrevale {
namespace {

constexpr int fullest_circle = 6;

}  // namespace

Vec2 List_Panel::positionOf(int index) const {
    const float along = spacing * static_cast<float>(index);
    if (panel_type == PanelType::Horizontal) return {along, 0};
    if (panel_type == PanelType::Vertical) return {0, along};
    return current_buttons > fullest_circle ? Vec2{along, 2 * spacing} : onCircle(index);
}

}  // namespace ombrevale
