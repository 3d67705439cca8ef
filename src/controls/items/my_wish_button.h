#pragma once

#include <memory>
#include <string>

#include "controls/buttons/ui_button.h"
#include "flow/selected_type.h"
#include "platform/core/event.h"
#include "stats/wish_type.h"

namespace ombrevale {

class Button;
class Text;
struct Wish;

/// A slot of the inventory: shows a stack of potions. A first tap selects it, a second drinks one.
class MyWishButton final : public UIButton {
public:
    /// Raised with the kind and the strength of the wish.
    static inline Event<const std::string&, const std::string&> onButtonClicked;

    std::shared_ptr<Wish> my_wish;  ///< The inventory's own record.
    Ref<Button> my_button;
    bool selected = false;
    int count = 0;
    bool interactable = false;  ///< False while the slot is free.
    Ref<Object> info_box;
    Ref<Text> count_text;

    void OnClick();
    void OnInput();
    void DoStuff();
    void onSelected(SelectedType type, const std::string& n);

    void SetSelectedToy(bool set) override;
    void SetInteractable(bool set) override;
    /// None frees the slot.
    void SetWish(std::shared_ptr<Wish> w);
    void setCount(int by, bool abs);
    int getCount() const { return count; }
    void SetSprite(const std::string& s);
    void updateInfoBoxLabel(WishType type);

private:
    void onStart() override;
    void lateUpdate() override;

    DESCRIBE_FIELDS(MyWishButton, (UIButton), my_button, count_text)
};

}  // namespace ombrevale
