#include "controls/items/toy_scroll_driver.h"

#include "controls/widget_parts.h"
#include "screens/layout/generic_panel.h"

namespace ombrevale {

void Toy_Scroll_Driver::Init() {
    current_panel = 0;
    SetPanels();
    setShown(my_button, true);
}

void Toy_Scroll_Driver::IncrementPanel() {
    const int count = static_cast<int>(panels.size());
    for (int tries = count - 1;; --tries) {
        if (++current_panel >= count) {
            current_panel = all_closed;
            break;
        }
        // At once: a hidden panel serves no requests, so it would not know that it has been filled.
        panels[current_panel]->UpdatePanel();
        if (!panels[current_panel]->is_empty || tries == 0) break;
    }
    SetPanels();
}

void Toy_Scroll_Driver::SetPanels() {
    for (int i = 0; i < std::ssize(panels); ++i) {
        panels[i]->Init();
        if (i == current_panel) panels[i]->RequireUpdate();
        setShown(panels[i], i == current_panel);
    }
}

// Showing brings back only the panel that the pager has chosen: the tower panel unhides these on nearly every tap on
// the map, and showing them all would lay every page of potions over the others.
void Toy_Scroll_Driver::Hide(bool hide) {
    if (!hide) {
        SetPanels();
        return;
    }
    for (const Ref<GenericPanel>& panel : panels) setShown(panel, false);
}

}  // namespace ombrevale
