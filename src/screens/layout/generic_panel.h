#pragma once

#include "screens/layout/item_panel.h"

namespace ombrevale {

/// Lays out buttons and labels in a row, a column or a circle, and again whenever an item asks.
class GenericPanel final : public ItemPanel {
public:
    float x_offset = 0;
    float y_offset = 0;
    bool dynamic_spacing = false;  ///< Spreads a row or column over `max_width`.
    float max_width = 0;
    /// Serves a request in the frame that makes it: a row that the player reaches into must not close up a moment
    /// later, under the pointer.
    bool prompt = false;

    /// Requests are served at most twice a second, also in a pause, unless `prompt`.
    void RequireUpdate() { update_required = true; }

private:
    static constexpr float update_interval = 0.5f;

    void onEnable() override { UpdatePanel(); }
    void update() override;
    void adopt(PanelObject& item) override;
    bool needsCount() const override { return panel_type == PanelType::Circle || dynamic_spacing; }
    Vec2 positionOf(int index) const override;
    Vec2 inTwoRows(int index) const;

    bool update_required = false;
    float update_timer = update_interval;

    DESCRIBE_FIELDS(GenericPanel, (ItemPanel), x_offset, y_offset, dynamic_spacing, max_width, prompt)
};

}  // namespace ombrevale
