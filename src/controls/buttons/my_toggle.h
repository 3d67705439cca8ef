#pragma once

#include <string>

#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace ombrevale {

class Toggle;

/// A switch of the developer panels, which tells its listeners its number, text and new value.
class MyToggle final : public Component {
public:
    int number = 0;
    std::string text;
    bool currentValue = false;
    Ref<Toggle> myToggle;
    Event<int, const std::string&, bool> toggleAction;

    void onValueChanged(bool value);
    void clear();

    DESCRIBE_FIELDS(MyToggle, (), number, text, currentValue, myToggle)
};

/// The same for an input field.
class MyInputField final : public Component {
public:
    int number = 0;
    std::string text;
    bool currentValue = false;
    Event<int, const std::string&, bool> inputFieldAction;

    void onValueChanged(bool value);

    DESCRIBE_FIELDS(MyInputField, (), number, text, currentValue)
};

}  // namespace ombrevale
