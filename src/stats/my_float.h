#pragma once

#include <string>

#include "stats/label_name.h"
#include "stats/label_unit.h"

namespace ombrevale {

/// A number with a unit, which knows how it is shown to the player.
struct MyFloat {
    float num = 0;  ///< The raw value, as the game computes with it.
    LabelName label = LabelName::Null;
    LabelUnit type = LabelUnit::Null;

    void setFloat(float value) { num = value; }

    /// The value as shown: scaled and rounded for its unit.
    [[nodiscard]] float toFloat() const;
    /// The shown value and the unit's suffix, for use in a sentence.
    [[nodiscard]] std::string toString() const;
    /// The shown value with a short suffix or none, for use beside its caption.
    [[nodiscard]] std::string toCompactString() const;
    /// The caption of the unit.
    [[nodiscard]] std::string getLabelTypeString() const;
};

}  // namespace ombrevale
