#pragma once

#include <memory>
#include <string>
#include <vector>

#include "controls/buttons/panel_object.h"
#include "platform/core/color.h"
#include "screens/labels/my_image_label.h"
#include "stats/cost_type.h"
#include "stats/label_name.h"
#include "stats/rune_type.h"
#include "stats/wish_type.h"
#include "towers/toy_type.h"

namespace ombrevale {

class Button;
class MyText;
class SoftTweener;
class UIButton;
struct Wish;

/// A caption or counter, with the button it may carry and the keys by which others find it.
class MyLabel final : public PanelObject {
public:
    std::vector<Ref<MyText>> moretext;
    Ref<Text> text;
    std::string content;
    std::string type;
    EffectType effect_type = EffectType::Null;
    Ref<Button> button;
    Ref<UIButton> ui_button;
    std::vector<MyImageLabel> image_labels;
    RuneType runetype = RuneType::Null;
    ToyType toytype = ToyType::Null;  ///< Anything else marks a tower button.
    WishType wishtype = WishType::Null;
    CostType costtype = CostType::Dreams;
    Ref<SoftTweener> tweener;
    Ref<Image> image;
    float number = -1;  ///< The last value that its owner wrote.

    std::string getText() const;
    /// The first further text with that key, if any.
    Ref<MyText> getText(LabelName name) const;
    bool haveText() const { return text != nullptr; }
    void setText(const std::string& new_text);
    void setColor(Color color);
    /// Restarts its tween, to draw the eye to a change.
    void blip();

    void InitButton() override;
    void InitStartPosition();
    void ResetButton();
    void InitWish(const std::shared_ptr<Wish>& wish);

    /// A hidden label can be switched off, but not on, until it is reset.
    void SetHidden(bool hidden) { is_hidden = hidden; }
    bool isHidden() const { return is_hidden; }
    bool AmIActive() const { return am_active; }
    void SetSelected(bool set, bool interact);
    void SetInteractable(bool interactable);
    void SetActive(bool set);
    void ShowButtons(bool set);

private:
    bool is_hidden = false;
    bool am_active = false;

    DESCRIBE_FIELDS(MyLabel, (PanelObject), moretext, text, content, type, effect_type, button, ui_button, image_labels,
                    runetype, toytype, wishtype, costtype, tweener, image, number, is_hidden)
};

}  // namespace ombrevale
