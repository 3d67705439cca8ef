/*
 * Turns a tap into a command with its click, and keeps a tower button's price current. OnClick
 * asks the gate and informs the scripted event before OnInput runs the command; calling OnInput
 * directly skips both.
 */
#include "controls/buttons/my_button.h"

#include "content/events/button_event.h"
#include "controls/build/price_events.h"
#include "flow/peripheral.h"
#include "platform/widgets/text.h"
#include "screens/eagle_eyes.h"

namespace ombrevale {

void MyButton::onStart() {
    if (type == "toy_selected" || type == "meter_selected") make_a_toy = true;
    if (type != "Level") ShowSelectedAccent(false);
    InitMe();
}

void MyButton::InitMe() {
    // make_a_toy is tested first, so a call made before it is set leaves am_initialized false, and
    // a later call can still subscribe.
    if (!make_a_toy || std::exchange(am_initialized, true)) return;
    hearPrices(this, &MyButton::onPriceUpdate);
}

void MyButton::onPriceUpdate(const std::string& name, float price) {
    if (make_a_toy && text && (name == content || name == content_detail)) text->text = toText(price);
}

void MyButton::SetSelectedToy(bool set) {
    if (set) {
        Peripheral::Instance->SelectToy(content, RuneType::Null);
    } else if (EagleEyes::Instance) {
        EagleEyes::Instance->ClearInfo();
    }
}

void MyButton::OnClick() {
    if (EagleEyes::blocks(type, content)) {
        playClick(ClickType::Cancel);
        return;
    }
    if (buttonEvent) buttonEvent->OnClick();
    OnInput();
}

void MyButton::OnInput() {
    if (!enabled()) {
        playClick(ClickType::Error);
        return;
    }
    blip();
    const std::optional<ClickType> click = runCommand();
    // A refused command ends here, unannounced; ClickType::Null is a value and goes on to the
    // event.
    if (!click) return;
    onButtonClicked(type, content);
    playClick(*click);
}

}  // namespace ombrevale
