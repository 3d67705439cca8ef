/*
 * Numbers the texts that a label can show and describes them by name; a new member must be added
 * to both lists to be found by name.
 */
#pragma once

#include "platform/data/enums.h"

namespace ombrevale {

/// Which text of a label a value fills.
enum class LabelName : int {
    Null = 0,
    SkillStrength = 1,
    TimeRemaining = 2,
    CurrentLvlSkillDesc = 3,
    NextLvlSkillDesc = 4,
    UpgradeCost = 5,
    Level = 6,
    Bullets = 7,
    Range = 8,
    Name = 9,
    Requirement = 10,
    Reward = 11,
};
BOOST_DESCRIBE_ENUM(LabelName, Null, SkillStrength, TimeRemaining, CurrentLvlSkillDesc, NextLvlSkillDesc, UpgradeCost,
                    Level, Bullets, Range, Name, Requirement, Reward)

}  // namespace ombrevale
