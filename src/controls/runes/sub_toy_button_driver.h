#pragma once

#include <vector>

#include "platform/core/ref.h"
#include "platform/data/describe.h"
#include "stats/rune_type.h"

namespace ombrevale {

class MyLabel;
class Object;
class Toy_Button;

/// One page of a rune panel: the buttons and labels of one rune type.
struct Sub_Toy_Button_Driver {
    std::vector<Ref<Toy_Button>> buttons;  ///< When the data lists none, all that lie below `panel`.
    std::vector<Ref<MyLabel>> labels;      ///< Likewise.
    Ref<Object> panel;
    Ref<Object> info_panel;
    Ref<Object> hero_panel;
    RuneType type = RuneType::Null;
    std::vector<Ref<Toy_Button>> button_map;  ///< Those of `buttons` that carry a control.

    DESCRIBE_FIELDS(Sub_Toy_Button_Driver, (), buttons, labels, panel, info_panel, hero_panel, type)
};

}  // namespace ombrevale
