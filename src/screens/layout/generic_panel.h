#pragma once

#include "screens/layout/item_panel.h"

namespace ombrevale {

/// How a circle stands turned about its middle, or gathered into an arc, and how its two rows share the items and
/// stand apart. The default is the plain arrangement; whoever places the panel may turn it to keep clear of what lies
/// around.
struct PanelTurn {
    float degrees = 0;  ///< A circle's turn, counter-clockwise, or where its arc faces; its items stay upright.
    float spread = 0;   ///< Degrees between an arc's items; 0 for a whole circle, evenly spaced.
    float reach = 1;    ///< A circle's radius, in shares of the plain one.
    int top_row = 0;    ///< The items on the top of two rows; 0 for the first half, rounded up.
    float above = 1;    ///< How far the top row stands above the middle, in shares of the spacing.
    float below = 1;    ///< And the bottom row below it.

    bool operator==(const PanelTurn&) const = default;
};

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

    /// More than this many items on a circle stand in two rows instead.
    static constexpr int fullest_circle = 5;

    /// Only a circle turns.
    PanelTurn turn;

    /// Requests are served at most twice a second, also in a pause, unless `prompt`.
    void RequireUpdate() { update_required = true; }
    /// Where shown item `index` of `count` would stand, turned so.
    Vec2 placeOf(int index, int count, const PanelTurn& turned) const;

private:
    static constexpr float update_interval = 0.5f;

    void onEnable() override { UpdatePanel(); }
    void update() override;
    void adopt(PanelObject& item) override;
    bool needsCount() const override { return panel_type == PanelType::Circle || dynamic_spacing; }
    Vec2 positionOf(int index) const override;
    Vec2 inTwoRows(int index, int count, const PanelTurn& turned) const;

    bool update_required = false;
    float update_timer = update_interval;

    DESCRIBE_FIELDS(GenericPanel, (ItemPanel), x_offset, y_offset, dynamic_spacing, max_width, prompt)
};

}  // namespace ombrevale
