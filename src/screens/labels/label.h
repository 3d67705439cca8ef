#pragma once

#include <string>

#include "stats/my_float.h"

namespace ombrevale {

/// The name and description of a thing.
struct Label {
    /// With a stand-in description.
    explicit Label(const std::string& name);
    Label(std::string title, std::string description, std::string proper_name);

    std::string title;
    std::string description;
    std::string proper_name;
};

enum class LabelText : int { Null, DPS, Damage, PCT, Range, Recharge, Duration, Attacks };

/// One figure of a skill, now and after its next upgrade.
struct LabelTextGroup {
    LabelText labelText;
    MyFloat currentLevel;
    MyFloat nextLevel;
};

}  // namespace ombrevale
