#pragma once

#include <string>

#include "flow/difficulty.h"
#include "platform/core/ref.h"
#include "platform/data/describe.h"

namespace ombrevale {

class MyButton;

/// An entry of the level list.
struct Level {
    std::string name;
    int number = 0;
    Ref<MyButton> button;
    Difficulty difficulty = Difficulty::Normal;  ///< The one that the player chose.
    bool test_mode = false;                      ///< A developer's level.
    bool fancy = true;                           ///< Has a JSON definition, and not one in the old line format.
    bool disabled = false;

    std::string definitionPath() const { return "Levels/" + name; }
    std::string sceneName() const { return name + "_scene"; }
    /// Hides its button.
    void DisableMe() const;

    DESCRIBE_FIELDS(Level, (), name, number, button, difficulty, test_mode, fancy, disabled)
};

}  // namespace ombrevale
