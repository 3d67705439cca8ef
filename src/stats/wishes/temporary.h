#pragma once

#include <string>

#include "platform/core/ref.h"
#include "platform/data/describe.h"
#include "stats/wish_type.h"

namespace ombrevale {

class MyLabel;
class MyWishButton;

/// The saved form of a running boost.
struct TemporarySaver {
    float percent = 0;
    float remaining_time = 0;
    std::string my_name;
    WishType type = WishType::Sensible;

    DESCRIBE_FIELDS(TemporarySaver, (), percent, remaining_time, my_name, type)
};

/// A running potion boost, with its countdown dial on the potion's button.
class Temporary {
public:
    float percent = 0;  ///< 0.3 is 30% more.
    float remaining_time = 0;
    Ref<MyLabel> label;
    std::string my_name;
    WishType type = WishType::Sensible;

    Temporary(WishType wish_type, float boost, float seconds, std::string label_name, bool has_label);

    /// Hangs a dial on the button, unless the boost has one already.
    void getLabel(MyWishButton* button);
    [[nodiscard]] float GetRemainingTime() const { return remaining_time; }
    void SetRemainingTime(float seconds);
    void SetLabels() const;
    void RemoveLabel() const;
    /// Draws the eye to the dial.
    void Blink() const;

    [[nodiscard]] TemporarySaver getSaver(WishType saved_type) const;
};

}  // namespace ombrevale
