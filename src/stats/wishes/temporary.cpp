/*
 * Shows one boost's countdown. The constructor can hang a pooled dial on the button of the
 * potion's type, SetRemainingTime stores the time and redraws the dial, and RemoveLabel hides it.
 * The time is kept with or without a dial, so the drawing methods check for one first.
 */
#include "stats/wishes/temporary.h"

#include <fmt/core.h>

#include "content/catalogues/asset_visual_store.h"
#include "content/catalogues/item_store.h"
#include "controls/items/my_wish_button.h"
#include "flow/peripheral.h"
#include "flow/util/manager.h"
#include "flow/zoo.h"
#include "platform/core/log.h"
#include "screens/labels/my_label.h"
#include "screens/motion/soft_tweener.h"
#include "stats/wishes/inventory.h"

namespace ombrevale {

Temporary::Temporary(WishType wish_type, float boost, float seconds, std::string label_name, bool has_label)
    : percent(boost), remaining_time(seconds), my_name(std::move(label_name)), type(wish_type) {
    if (!has_label) return;
    const Ref<Inventory> inventory = Peripheral::Instance ? Peripheral::Instance->my_inventory : nullptr;
    // With no inventory the button is null: getLabel logs that and the boost runs without a dial.
    getLabel(inventory ? inventory->getWishButton(type) : nullptr);
}

void Temporary::getLabel(MyWishButton* button) {
    if (label) return;
    if (!button || !Zoo::Instance) {
        Log::error(fmt::format("There is no button to show the {} boost on", enumName(type)));
        return;
    }
    label = Zoo::Instance->take<MyLabel>("GUI/VariableStatVertical", true);
    if (!label) return;

    Object& dial = label->object();
    // A dial from the pool may keep the transform of its last use, so place, scale and rotation
    // are reset under the new parent.
    dial.setParent(&button->object());
    dial.setLocalPosition(Vec3{});
    dial.setLocalScale(Vec3::all(1));
    dial.setLocalRotation(0);
    label->SetActive(true);
}

void Temporary::SetRemainingTime(float seconds) {
    remaining_time = seconds;
    SetLabels();
}

void Temporary::SetLabels() const {
    if (!label || !manager<AssetVisualStore>()) return;
    AssetVisualStore::Instance->setTime(label->image, remaining_time, ItemStore::getTime(type, 1), true);
}

void Temporary::RemoveLabel() const {
    // Hides only; VariableStat::RemoveEffect returns the dial to the pool.
    if (label) label->SetActive(false);
}

void Temporary::Blink() const {
    if (label && label->tweener) label->tweener->Init();
}

TemporarySaver Temporary::getSaver(WishType saved_type) const {
    return {percent, remaining_time, my_name, saved_type};
}

}  // namespace ombrevale
