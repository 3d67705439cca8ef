#pragma once

#include <string>

#include "controls/buttons/ui_button.h"
#include "platform/input/pointer.h"
#include "stats/rune_type.h"

namespace ombrevale {

class Image;
class Text;

/// A tower's button in the tray, whose picture is dragged onto an island to build there.
///
/// The picture must lie below a parent that mirrors x. The island takes the drop and does the building.
class MyDraggableButton final : public UIButton, public DragHandler {
public:
    Ref<Text> text;
    std::string content;
    std::string type;  ///< Only one that ends in "selected" selects its tower.
    std::string content_detail;
    RuneType rune_type = RuneType::Null;
    bool interactable = true;
    Ref<Image> my_image;
    Vec2 shift_offset;

    void InitMe() override;
    void InitStartConditions() override;
    void SetSelectedToy(bool s) override;
    void Reset() override;
    void SetInteractable(bool i) override;

    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent& event) override;

private:
    void onCreate() override { InitMe(); }
    /// Building the one city hides its button before the drag has ended.
    void onDisable() override { Reset(); }

    void onPriceUpdate(const std::string& name, float price);

    Vec2 start_position_;
    Vec2 grabbed_point_;
    bool am_initialized_ = false;
    bool dragging_ = false;

    DESCRIBE_FIELDS(MyDraggableButton, (UIButton), text, content, type, content_detail, rune_type, my_image,
                    shift_offset)
};

}  // namespace ombrevale
