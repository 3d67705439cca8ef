#pragma once

#include <memory>
#include <string>
#include <vector>

#include "flow/selected_type.h"
#include "platform/core/event.h"
#include "platform/scene/component.h"
#include "stats/state_type.h"
#include "stats/wishes/wish.h"
#include "stats/wishes/wishlet.h"

namespace ombrevale {

class Button;
class GenericPanel;
class MyLabel;
class MyWishButton;
class Toy;

/// The player's wishes: the Sensible ones as a fractional pool that is spent like money, the potions as counted stacks.
///
/// Each stack takes a slot of the inventory panels, whose button shares the stack's `Wish`.
class Inventory final : public Component {
public:
    /// The pool changed or potions arrived: the pool or stack, whether it grew, whether to show it, and by what
    /// strength.
    static inline Event<const Wish&, bool, bool, float> onWishChanged;

    std::vector<Wishlet> wishes;  ///< The pool first, then the stacks.
    std::vector<Ref<GenericPanel>> my_panels;
    Ref<Object> selected_item_image;

    Inventory();

    void InitWishes();
    /// Answers the pool's new strength, the count left after a removal, 0 without a free slot, or else `strength`.
    float AddWish(WishType type, float strength, int count);
    /// `strength` is an amount of the pool, or a number of potions.
    bool SubtractWish(WishType type, float strength);
    bool HaveWish(WishType type, float strength) const;
    float GetWish(WishType type) const;
    float GetWishScore() const;
    int GetWishCount(WishType type) const;

    /// Uses one potion of the stack of that type and strength. Forced, it has the effect and takes nothing.
    bool UseWish(const Wish& wish, bool force = false);
    /// Applies a potion's effect; false when it would have none.
    bool DoTheThing(const Wish& wish);
    /// Gives the armed experience potion to a tower: No without one, NoResources when the tower cannot take it.
    StateType PossiblyDoAddXpThing(Toy& toy);

    std::vector<Wish> getWishList() const;
    void setWishList(const std::vector<Wish>& list);

    Ref<MyWishButton> getWishButton(WishType type) const;
    /// Frees the slots of the emptied stacks of a type, which stayed to show a boost's countdown.
    void RemoveWishLabel(WishType type);
    /// Moves the selection marker onto a button, or hides it.
    void setSelectedObject(Button* button);
    void onSelected(SelectedType type, const std::string& name);

private:
    void onEnable() override;
    void onDisable() override;

    Wish& pool() const { return *wishes.front().my_wish; }
    std::shared_ptr<Wish> firstStack(WishType type) const;
    float addToPool(float strength);
    std::shared_ptr<Wish> startStack(WishType type, float strength, int count);
    void takeFromStack(std::shared_ptr<Wish> stack, int count);

    std::vector<Ref<MyLabel>> slots() const;
    Ref<MyWishButton> _getWishButton(WishType type, float strength) const;
    Ref<MyLabel> _getEmptyLabel() const;
    void _removeWishLabel(std::size_t index);

    DESCRIBE_FIELDS(Inventory, (), my_panels, selected_item_image)
};

}  // namespace ombrevale
