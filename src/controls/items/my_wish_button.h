#pragma once

#include <memory>
#include <string>

#include "controls/items/item_button.h"
#include "platform/core/event.h"
#include "stats/wish_type.h"

namespace ombrevale {

class Text;
struct Wish;

/// A slot of the inventory: shows a stack of potions. A first tap selects it, a second drinks one. It is not
/// interactable while the slot is free.
class MyWishButton final : public ItemButton {
public:
    /// Raised with the kind and the strength of the wish.
    static inline Event<const std::string&, const std::string&> onButtonClicked;

    std::shared_ptr<Wish> my_wish;  ///< The inventory's own record.
    int count = 0;
    Ref<Text> count_text;

    MyWishButton() : ItemButton("MyWishButton", SelectedType::Wish) {}

    void OnInput() override;
    void DoStuff();

    void SetSelectedToy(bool set) override;
    /// None frees the slot.
    void SetWish(std::shared_ptr<Wish> w);
    void setCount(int by, bool abs);
    int getCount() const { return count; }
    void SetSprite(const std::string& s);
    void updateInfoBoxLabel(WishType type);

private:
    void lateUpdate() override;

    DESCRIBE_FIELDS(MyWishButton, (ItemButton), count_text)
};

}  // namespace ombrevale
