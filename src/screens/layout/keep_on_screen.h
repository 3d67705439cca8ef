#pragma once

#include "platform/scene/component.h"

namespace ombrevale {

/// Pushes a pop-up in from the screen's edges, so that it can hang on a button or an island wherever that is.
class KeepOnScreen final : public Component {
public:
    float top_margin = 0;  ///< Leaves room for the in-level display, in canvas units.
    float bottom_margin = 0;
    bool face_middle = false;  ///< Swaps sides when its parent is on the right half of the screen.

private:
    void onCreate() override { resting_place_ = object().localPosition().xy(); }
    void lateUpdate() override;

    Vec2 resting_place_;

    DESCRIBE_FIELDS(KeepOnScreen, (), top_margin, bottom_margin, face_middle)
};

}  // namespace ombrevale
