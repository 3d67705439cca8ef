/*
 * Both controls store the new value before raising their event, so a listener that reads
 * currentValue already finds it there.
 */
#include "controls/buttons/my_toggle.h"

#include "platform/widgets/button.h"

namespace ombrevale {

void MyToggle::onValueChanged(bool value) {
    currentValue = value;
    toggleAction(number, text, value);
}

void MyToggle::clear() {
    myToggle->setOn(false);
}

void MyInputField::onValueChanged(bool value) {
    currentValue = value;
    inputFieldAction(number, text, value);
}

}  // namespace ombrevale
