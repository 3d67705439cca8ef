#pragma once

#include "platform/scene/component.h"

namespace ombrevale {

/// Pushes a pop-up in from the screen's edges, so that it can hang on a button or an island wherever that is.
class KeepOnScreen final : public Component {
public:
    float top_margin = 0;  ///< Leaves room for the in-level display, in canvas units.
    float bottom_margin = 0;
    bool face_middle = false;       ///< Swaps sides when its parent is on the right half of the screen.
    bool clear_of_potions = false;  ///< Keeps to the right of the potion column beside it, when that is shown.

private:
    void onCreate() override { resting_place_ = object().localPosition().xy(); }
    void lateUpdate() override;
    /// Where the potion column ends on the right, when it lies beside `bounds` and this keeps clear of it.
    float potionsEdge(const Rect& bounds) const;

    Vec2 resting_place_;

    DESCRIBE_FIELDS(KeepOnScreen, (), top_margin, bottom_margin, face_middle, clear_of_potions)
};

}  // namespace ombrevale
