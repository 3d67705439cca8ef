/*
 * Handles taps on the build menu's tower buttons: the first tap makes this button the driver's
 * selection, and a tap on a button with the same content as the selection builds on the driver's
 * island and closes the menu.
 */
#include "controls/build/mobile_toy_button.h"

#include "content/catalogues/tower_store.h"
#include "controls/build/island_floating_button_driver.h"
#include "screens/eagle_eyes.h"
#include "screens/labels/my_label.h"
#include "screens/selection/monitor.h"
#include "towers/island_button.h"

namespace ombrevale {

void Mobile_Toy_Button::InitMe() {
    // The name comes from the label's rune and toy types, so both must be filled in before this
    // runs.
    content = TowerStore::getBasicName(label->runetype, label->toytype);
    label->content = content;
    make_a_toy = true;
    MyButton::InitMe();
}

void Mobile_Toy_Button::OnMyOwnClick() {
    blip();
    if (EagleEyes::blocks("Mobile_Toy_Button", content)) return;
    if (driver->selected_button && driver->selected_button->content == content) {
        build();
    } else {
        driver->SelectButton(this, true);
    }
}

void Mobile_Toy_Button::build() {
    const Ref<Island_Button> island = driver->selected_island;
    if (island) island->selected_toy = content;
    // A build that the island refuses, say for want of dreams, must not sound like one that stands.
    playClick(island && island->DoAThing() ? ClickType::Success : ClickType::Error);
    Monitor::Instance->SetMainSignal(false);
    driver->ResetSelected();
    driver->UpdatePanel(nullptr);
    driver->SetPanel(false);
}

}  // namespace ombrevale
