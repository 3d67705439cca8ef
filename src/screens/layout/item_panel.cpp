/*
 * Registers items, counts the shown ones and gives them consecutive places supplied by the
 * subclass through positionOf. Init does its work once, whether onStart or an earlier UpdatePanel
 * reaches it first. The count kept in current_buttons serves both the positions that depend on it
 * and the check for a changed background.
 */
#include "screens/layout/item_panel.h"

#include <algorithm>

#include "controls/buttons/panel_object.h"

namespace ombrevale {
namespace {

bool isShown(const Ref<PanelObject>& item) {
    return item && !item->do_not_display && item->object().activeSelf();
}

}  // namespace

void ItemPanel::Init() {
    // Set before the work below, because UpdatePanel calls Init again and must return from here.
    if (std::exchange(initialized, true)) return;
    for (const Ref<PanelObject>& item : std::vector(list)) {
        // These items are in the list already, so adding them again would double them; one layout
        // follows for all.
        if (item) AddLabel(*item, false, false);
    }
    UpdatePanel();
}

void ItemPanel::AddLabel(PanelObject& item, bool setparent, bool update, bool set_position) {
    if (!item.do_not_display) {
        if (setparent) {
            item.object().setParent(&object());
            item.object().setLocalScale(Vec3::all(1));
            item.object().setLocalRotation(0);
            list.emplace_back(&item);
        }
        adopt(item);
        if (update) UpdatePanel(set_position);
    }
    item.InitButton();
}

void ItemPanel::UpdatePanel(bool set_position) {
    Init();
    const auto count = static_cast<int>(std::ranges::count_if(list, isShown));
    // Stored before any position is asked for. Otherwise the old count stays, so that
    // setBackground can see the change.
    if (needsCount()) current_buttons = count;
    is_empty = count == 0;

    int index = 0;
    for (const Ref<PanelObject>& item : list) {
        // The index moves on only for shown items: with the second of four hidden, the rest take
        // places 0, 1 and 2.
        if (set_position && isShown(item)) item->object().setLocalPosition(positionOf(index++));
    }
    setBackground(count);
}

void ItemPanel::RemoveLabel(const std::string& name) {
    // The item that moves into a freed place is passed over.
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i] || list[i]->object().name != name) continue;
        if (list[i]->do_not_display) return;
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

Vec2 ItemPanel::onCircle(int index) const {
    // Divides by current_buttons, which must be set and above zero; of four items, index 1 stands
    // straight up.
    const float angle = 2 * pi * static_cast<float>(index) / static_cast<float>(current_buttons);
    return Vec2{std::cos(angle), std::sin(angle)} * radius;
}

void ItemPanel::setBackground(int count) {
    if (std::exchange(current_buttons, count) == count || !background_image) return;
    const auto items = static_cast<float>(count);
    // Items start at zero, so four of them 2 apart reach 6 and the middle is 3.
    const float middle = spacing * (items - 1) / 2;
    const Vec3 position = background_image->localPosition();
    const bool row = panel_type == PanelType::Horizontal;
    background_image->setLocalScale(row ? Vec3{items, 1, 1} : Vec3{1, items, 1});
    background_image->setLocalPosition(row ? Vec2{middle, position.y} : Vec2{position.x, middle});
}

}  // namespace ombrevale
