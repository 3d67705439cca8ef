/*
 * Listens to the event that MyButton raises after a command, and turns its button on when the type
 * matches; nothing here turns it off again.
 */
#include "controls/buttons/enable_button.h"

#include "controls/buttons/my_button.h"
#include "platform/widgets/button.h"

namespace ombrevale {

void EnableButton::onStart() {
    MyButton::onButtonClicked.subscribe(this, &EnableButton::onButtonClicked);
}

void EnableButton::onButtonClicked(const std::string& type, const std::string& /*content*/) {
    if (type == mytype) getButton()->interactable = true;
}

Ref<Button> EnableButton::getButton() const {
    return mybutton ? mybutton : get<Button>();
}

}  // namespace ombrevale
