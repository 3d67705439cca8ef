#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace ombrevale {

class PanelObject;

enum class PanelType : int { Horizontal, Vertical, Circle };
BOOST_DESCRIBE_ENUM(PanelType, Horizontal, Vertical, Circle)

/// Base of the layout containers: places the items that are shown, so that the others leave no gaps.
class ItemPanel : public Component {
public:
    std::vector<Ref<PanelObject>> list;
    PanelType panel_type = PanelType::Horizontal;
    float spacing = 0;
    float radius = 0;
    Ref<Object> background_image;  ///< Stretched to the number of items, in a plain row or column.
    int current_buttons = 0;
    bool is_empty = false;

    /// Registers the items that the scene listed, once.
    void Init();
    /// With `setparent` the item also moves into the container and its list.
    void AddLabel(PanelObject& item, bool setparent, bool update, bool set_position = true);
    /// Without `set_position` it only counts the items and sizes the background.
    void UpdatePanel(bool set_position = true);
    void RemoveLabel(const std::string& name);

protected:
    /// Item `index` of the shown ones on the circle, which starts at the right and turns counter-clockwise.
    Vec2 onCircle(int index) const;

private:
    void onStart() override { Init(); }
    void setBackground(int count);

    virtual void adopt(PanelObject& /*item*/) {}
    /// Whether positions depend on how many items are shown.
    virtual bool needsCount() const { return panel_type == PanelType::Circle; }
    virtual Vec2 positionOf(int index) const = 0;

    bool initialized = false;

    DESCRIBE_FIELDS(ItemPanel, (), list, panel_type, spacing, radius, background_image)
};

}  // namespace ombrevale
