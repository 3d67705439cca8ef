/*
 * Runs one wish slot of the HUD. SetWish fills or empties it, and a null wish means an empty slot,
 * whose taps get the error click. A first tap selects the wish and marks the button in the
 * inventory; a second one uses the wish, or calls it off if it is aimed at a tower, and removes
 * the marker. Listeners then get the wish's type and strength after either tap.
 */
#include "controls/items/my_wish_button.h"

#include "content/catalogues/item_store.h"
#include "controls/items/info_box.h"
#include "controls/widget_parts.h"
#include "flow/peripheral.h"
#include "flow/util/get.h"
#include "flow/util/show.h"
#include "flow/zoo.h"
#include "platform/data/terms.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "screens/texts/get_text.h"
#include "stats/wishes/inventory.h"
#include "stats/wishes/wish.h"

namespace ombrevale {

// The marker, the info box and a boost's dial are hung on the button as they come, and would cover its count.
void MyWishButton::lateUpdate() {
    if (!count_text) return;
    Object& badge = *count_text->object().parent();
    // The last sibling index puts the badge over the rest: with four children it becomes 3. A
    // badge that hangs under some other parent is left where it is.
    if (badge.parent() == &object()) badge.setSiblingIndex(object().childCount() - 1);
}

void MyWishButton::OnInput() {
    if (!enabled() || !my_wish) {
        playClick(ClickType::Error);
        return;
    }
    // Drinking the last potion of the stack empties this slot.
    const std::shared_ptr<Wish> wish = my_wish;
    const bool aimed_at_a_tower = wish->type == WishType::MoreXP;
    Peripheral& level = *Peripheral::Instance;
    blip();
    Peripheral::ClearAll(SelectedType::Wish, object().name);

    if (!selected) {
        SetSelectedToy(true);
        playClick(ClickType::Success);
        level.my_inventory->setSelectedObject(my_button);
        // A MoreXP wish is handed to the level on the first tap and withdrawn with null on the
        // second, so this button never calls UseWish for it from a tap.
        if (aimed_at_a_tower) level.setAddXpPercent(wish);
    } else {
        if (aimed_at_a_tower) {
            level.setAddXpPercent(nullptr);
            playClick(ClickType::Cancel);
        } else {
            DoStuff();
        }
        SetSelectedToy(false);
        level.my_inventory->setSelectedObject(nullptr);
    }
    onButtonClicked(enumName(wish->type), toText(wish->strength));
}

void MyWishButton::DoStuff() {
    // The local copy keeps the wish alive during the call, even if using it empties the slot and
    // resets my_wish.
    if (const auto wish = my_wish) Peripheral::Instance->my_inventory->UseWish(*wish);
}

void MyWishButton::SetSelectedToy(bool set) {
    selected = set;
    if (set && my_wish) updateInfoBoxLabel(my_wish->type);
    setShown(info_box, set);
}

void MyWishButton::SetWish(std::shared_ptr<Wish> w) {
    my_wish = std::move(w);
    interactable = my_wish != nullptr;
    selected = false;
    if (!my_wish) {
        setCount(0, true);
        if (info_box) Zoo::Instance->returnObject(info_box, true);
        // The box now belongs to the pool again; with the reference cleared, fillInfoBox fetches a
        // new one for the next wish.
        info_box = nullptr;
        return;
    }
    SetSprite("GUI/Inventory/" + enumName(my_wish->type) + (Get::iPhone() ? "_round_button_image" : "_button_image"));
    updateInfoBoxLabel(my_wish->type);
}

void MyWishButton::setCount(int by, bool abs) {
    // From a count of 3, setCount(-1, false) gives 2, while setCount(5, true) gives 5.
    count = abs ? by : count + by;
    writeText(count_text, std::to_string(count));
}

void MyWishButton::SetSprite(const std::string& s) {
    my_button->get<Image>()->sprite = Get::getSprite(s);
}

void MyWishButton::updateInfoBoxLabel(WishType type) {
    if (!my_wish) return;
    const float effect = ItemStore::getWishEffect(my_wish->type, my_wish->strength);
    // Rounded up, so 2.3 seconds read as 3.
    const int seconds = ceilToInt(ItemStore::getTime(my_wish->type, my_wish->strength));
    const std::string amount = my_wish->absolute ? Terms::number(effect) : Show::ToPercent(effect);
    fillInfoBox(info_box, object(), Show::FixText(GetText::getWishLabel(type), {amount, std::to_string(seconds)}));
}

}  // namespace ombrevale
