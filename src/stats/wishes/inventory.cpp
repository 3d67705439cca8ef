/*
 * Keeps the player's stock of wishes and spends it. Entry 0 of the list is the Sensible pool and
 * must stay there, since the pool is read from the front; each later entry is a potion stack tied
 * to a panel slot. Potions go in through AddWish and are used through UseWish, which applies the
 * effect first and takes a potion only when that worked. The last potion of a boost leaves an
 * empty stack behind, which VariableStat clears through RemoveWishLabel when the boost ends.
 */
#include "stats/wishes/inventory.h"

#include <algorithm>
#include <cmath>

#include "content/catalogues/item_store.h"
#include "controls/buttons/clear_background.h"
#include "controls/buttons/my_button.h"
#include "controls/buttons/my_fast_forward_button.h"
#include "controls/items/my_wish_button.h"
#include "controls/spy_glass.h"
#include "flow/noisemaker.h"
#include "flow/peripheral.h"
#include "platform/widgets/button.h"
#include "screens/eagle_eyes.h"
#include "screens/labels/my_label.h"
#include "screens/layout/generic_panel.h"
#include "services/tracker.h"
#include "stats/runes/rune.h"
#include "stats/wishes/variable_stat.h"
#include "towers/building.h"
#include "towers/island_button.h"
#include "towers/toy.h"

namespace ombrevale {
namespace {

auto selectionEvents() {
    return std::array{&Peripheral::onSelected, &Island_Button::onSelected,       &SpyGlass::onSelected,
                      &MyButton::onSelected,   &MyFastForwardButton::onSelected, &ClearBackground::onSelected};
}

// Null when the slot's button is no wish button; `slots` leaves such slots out, so its callers may
// use the answer unchecked.
Ref<MyWishButton> buttonOf(const MyLabel& slot) {
    return dynamic_cast<MyWishButton*>(slot.ui_button.get());
}

bool showsStackOf(const MyWishButton& button, WishType type) {
    return button.interactable && button.my_wish && button.my_wish->type == type;
}

// False means the potion must not be spent: there is no stat to boost, its boost already runs,
// health was full, or the type has no effect here.
bool applyPotion(WishType type, float strength) {
    Peripheral& level = *Peripheral::Instance;
    const float effect = ItemStore::getWishEffect(type, strength);
    switch (type) {
        case WishType::MoreDamage:
        case WishType::MoreDreams: {
            const Ref<VariableStat> stat = level.getStat(type);
            return stat && stat->AddEffect(effect, ItemStore::getTime(type, strength));
        }
        case WishType::MoreXP: return true;  // The tower has had its experience already.
        case WishType::MoreHealth: {
            // Read before healing, which may bring health to the maximum and hide that the potion
            // was of use.
            const bool hurt = level.GetHealth() < level.MaxHealth();
            level.AdjustHealth(effect);
            return hurt;
        }
        default: return false;
    }
}

}  // namespace

Inventory::Inventory() {
    InitWishes();
}

void Inventory::onEnable() {
    for (auto* event : selectionEvents()) event->subscribe(this, &Inventory::onSelected);
}

void Inventory::onDisable() {
    for (auto* event : selectionEvents()) event->unsubscribe(this);
}

void Inventory::InitWishes() {
    // Slots are freed while the entries still point to them; otherwise they would go on looking
    // taken. Entry 0, the pool, has no slot.
    for (std::size_t i = 1; i < wishes.size(); ++i) _removeWishLabel(i);
    wishes.clear();
    wishes.push_back({std::make_shared<Wish>(WishType::Sensible, 0.0f, "sensible"), nullptr});
}

std::shared_ptr<Wish> Inventory::firstStack(WishType type) const {
    const auto found = std::ranges::find(wishes, type, [](const Wishlet& entry) { return entry.my_wish->type; });
    return found == wishes.end() ? nullptr : found->my_wish;
}

bool Inventory::HaveWish(WishType type, float strength) const {
    if (type == WishType::Sensible) return pool().strength >= strength;
    // Only the first stack of the type counts: stacks of different strengths are not added up.
    const std::shared_ptr<Wish> stack = firstStack(type);
    return stack && static_cast<float>(stack->count) >= strength;
}

float Inventory::GetWish(WishType type) const {
    return type == WishType::Sensible ? pool().strength : 0;
}

float Inventory::GetWishScore() const {
    return pool().strength;
}

int Inventory::GetWishCount(WishType type) const {
    if (type == WishType::Sensible) return toInt(pool().strength);
    const std::shared_ptr<Wish> stack = firstStack(type);
    return stack ? stack->count : 0;
}

float Inventory::AddWish(WishType type, float strength, int count) {
    if (type == WishType::Sensible) return addToPool(strength);
    // A negative count removes potions: -2 takes two from the first stack of the type, whatever
    // its strength, or none if it holds fewer.
    if (count < 0) {
        SubtractWish(type, -static_cast<float>(count));
        return static_cast<float>(GetWishCount(type));
    }

    std::shared_ptr<Wish> stack;
    // Potions join a stack only at the same strength; otherwise they take a new slot.
    if (const Ref<MyWishButton> button = _getWishButton(type, strength)) {
        stack = button->my_wish;
        stack->count = addSaturated(stack->count, count);
        button->setCount(stack->count, true);
    } else {
        stack = startStack(type, strength, count);
        if (!stack) return 0;
    }
    onWishChanged(*stack, true, true, strength);
    return strength;
}

float Inventory::addToPool(float strength) {
    pool().addStrength(strength);
    onWishChanged(pool(), strength > 0, true, strength);
    if (EagleEyes::Instance) EagleEyes::Instance->UpdateToyButtons("blah", ToyType::Temporary, false);
    return pool().strength;
}

std::shared_ptr<Wish> Inventory::startStack(WishType type, float strength, int count) {
    const Ref<MyLabel> slot = _getEmptyLabel();
    // Nothing is stored without a free slot, and AddWish then answers 0 and raises no event.
    if (!slot) return nullptr;
    auto stack = std::make_shared<Wish>(type, strength, std::to_string(count));
    stack->count = count;
    slot->InitWish(stack);
    slot->SetActive(true);
    // An interactable button is what marks a slot as taken, for `_getEmptyLabel` as for
    // `showsStackOf`.
    slot->SetInteractable(true);
    wishes.push_back({stack, slot});
    buttonOf(*slot)->setCount(count, true);
    return stack;
}

bool Inventory::SubtractWish(WishType type, float strength) {
    if (!HaveWish(type, strength)) return false;
    if (type == WishType::Sensible) {
        pool().addStrength(-strength);
        onWishChanged(pool(), false, true, strength);
    } else {
        takeFromStack(firstStack(type), toInt(strength));
    }
    return true;
}

// UseWish starts the boost before it calls this, so the last MoreDamage potion goes from 1 to 0
// with the boost already running: the stack stays and its button is given the count 0. With no
// boost running, slot and entry go at once.
void Inventory::takeFromStack(std::shared_ptr<Wish> stack, int count) {
    const auto entry = std::ranges::find(wishes, stack, &Wishlet::my_wish);
    if (entry == wishes.end()) return;
    stack->count -= count;

    // An emptied stack stays while its boost runs, to carry the countdown.
    const Ref<VariableStat> stat = Peripheral::Instance->getStat(stack->type);
    if (stack->count > 0 || (stat && stat->isBoosted())) {
        if (entry->my_label) buttonOf(*entry->my_label)->setCount(stack->count, true);
    } else {
        _removeWishLabel(entry - wishes.begin());
        wishes.erase(entry);
    }
}

void Inventory::RemoveWishLabel(WishType type) {
    // Runs from the back, so an erase does not shift entries still to be checked, and stops before
    // the pool at 0.
    for (std::size_t i = wishes.size() - 1; i > 0; --i) {
        if (wishes[i].my_wish->type != type || wishes[i].my_wish->count > 0) continue;
        _removeWishLabel(i);
        wishes.erase(wishes.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

bool Inventory::UseWish(const Wish& wish, bool force) {
    // A forced use skips the stacks altogether and answers true even when the effect was refused.
    if (force) {
        DoTheThing(wish);
        return true;
    }
    const auto entry = std::find_if(wishes.begin() + 1, wishes.end(), [&wish](const Wishlet& held) {
        return held.my_wish->type == wish.type && held.my_wish->strength == wish.strength;
    });
    if (entry == wishes.end()) return false;

    const std::shared_ptr<Wish> stack = entry->my_wish;
    // An emptied stack can still be here to carry a countdown, but it has nothing left to use.
    if (stack->count <= 0) {
        Noisemaker::clickIfPresent(ClickType::Error);
        return false;
    }
    if (!DoTheThing(*stack)) return false;
    takeFromStack(stack, 1);
    return true;
}

bool Inventory::DoTheThing(const Wish& wish) {
    Tracker::Log(PlayerEvent::UsedInventory, true,
                 {{"attribute_1", enumName(wish.type)}, {"attribute_2", enumName(Peripheral::Instance->difficulty)}},
                 {{"metric_1", ItemStore::getWishEffect(wish.type, wish.strength)}});
    const bool worked = applyPotion(wish.type, wish.strength);
    Noisemaker::clickIfPresent(worked ? ClickType::Action : ClickType::Error);
    return worked;
}

StateType Inventory::PossiblyDoAddXpThing(Toy& toy) {
    Peripheral& level = *Peripheral::Instance;
    if (!level.canAddXpPercent()) {
        Noisemaker::clickIfPresent(ClickType::Error);
        return StateType::No;
    }
    const std::shared_ptr<Wish> potion = level.AddXpPercent();
    // The experience is given before the potion is taken, so a tower that refuses it costs the
    // player nothing.
    if (!toy.rune->addXpByPercent(ItemStore::getWishEffect(potion->type, potion->strength))) {
        Noisemaker::clickIfPresent(ClickType::Error);
        return StateType::NoResources;
    }

    // Gives no second effect: for MoreXP, applyPotion only answers true, which lets the stack lose
    // one potion.
    UseWish(*potion);
    toy.building->setHighlightedSprite();
    // By its own stack: potions of another strength must not keep an emptied one armed.
    if (!_getWishButton(potion->type, potion->strength)) level.setAddXpPercent(nullptr);
    toy.updateRuneButtons();
    setSelectedObject(nullptr);
    Noisemaker::clickIfPresent(ClickType::Action);
    return StateType::Yes;
}

std::vector<Wish> Inventory::getWishList() const {
    std::vector<Wish> list;
    for (const Wishlet& entry : wishes) list.push_back(entry.my_wish->DeepClone());
    return list;
}

void Inventory::setWishList(const std::vector<Wish>& list) {
    // The pool restarts at 0, so adding the saved amount restores it; the stacks go through
    // AddWish to get slots again.
    InitWishes();
    for (const Wish& wish : list) {
        // A stack that was saved empty only carried a countdown, and boosts are not saved.
        if (wish.type == WishType::Sensible || wish.count > 0) AddWish(wish.type, wish.strength, wish.count);
    }
}

// Collected anew on each call, in panel order, which makes the first match the earliest slot.
std::vector<Ref<MyLabel>> Inventory::slots() const {
    std::vector<Ref<MyLabel>> found;
    for (const Ref<GenericPanel>& panel : my_panels) {
        if (!panel) continue;
        for (const auto& entry : panel->list) {
            const Ref<MyLabel> label = dynamic_cast<MyLabel*>(entry.get());
            if (label && label->type == "inventory" && buttonOf(*label)) found.push_back(label);
        }
    }
    return found;
}

Ref<MyWishButton> Inventory::getWishButton(WishType type) const {
    for (const Ref<MyLabel>& slot : slots()) {
        if (const Ref<MyWishButton> button = buttonOf(*slot); showsStackOf(*button, type)) return button;
    }
    return nullptr;
}

Ref<MyWishButton> Inventory::_getWishButton(WishType type, float strength) const {
    constexpr float tolerance = 1e-6f;
    for (const Ref<MyLabel>& slot : slots()) {
        const Ref<MyWishButton> button = buttonOf(*slot);
        if (!showsStackOf(*button, type)) continue;
        // The tolerance is relative: at strength 0.3 a difference of up to about 0.0000003 still
        // counts as the same stack, while strength 0 has to match exactly.
        if (std::abs(button->my_wish->strength - strength) <= tolerance * std::abs(strength)) return button;
    }
    return nullptr;
}

Ref<MyLabel> Inventory::_getEmptyLabel() const {
    for (const Ref<MyLabel>& slot : slots()) {
        if (!buttonOf(*slot)->interactable) return slot;
    }
    return nullptr;
}

// Empties the slot only; the entry stays in `wishes` until the caller erases it.
void Inventory::_removeWishLabel(std::size_t index) {
    const Ref<MyLabel> slot = wishes[index].my_label;
    if (!slot) return;
    buttonOf(*slot)->SetWish(nullptr);
    slot->SetInteractable(false);
    slot->SetActive(false);
}

void Inventory::onSelected(SelectedType type, const std::string& /*name*/) {
    // Any selection disarms the experience potion, even that of another wish; the marker is left
    // alone only for a wish.
    Peripheral::Instance->setAddXpPercent(nullptr);
    if (type != SelectedType::Wish) setSelectedObject(nullptr);
}

void Inventory::setSelectedObject(Button* button) {
    if (!selected_item_image) return;
    selected_item_image->setActive(button != nullptr);
    if (!button) return;
    // The parent is set first, because sibling index and local position are relative to it.
    selected_item_image->setParent(&button->object(), false);
    selected_item_image->setSiblingIndex(0);  // Behind the count.
    selected_item_image->setLocalPosition(Vec3{});
    Noisemaker::clickIfPresent(ClickType::Success);
}

}  // namespace ombrevale
