#pragma once

#include <string>

#include "controls/buttons/my_button.h"

namespace ombrevale {

class Island_Floating_Button_Driver;

/// A tower's button in the build menu; its label names the kind.
class Mobile_Toy_Button final : public MyButton {
public:
    Ref<Island_Floating_Button_Driver> driver;

    void InitMe() override;
    void OnMyOwnClick();

private:
    void build();

    DESCRIBE_FIELDS(Mobile_Toy_Button, (MyButton), driver)
};

}  // namespace ombrevale
