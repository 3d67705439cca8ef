/*
 * Hides the panel at start, then opens it for an enemy, whose name goes to the label.
 */
#include "screens/enemy_info/enemy_description_driver.h"

#include "controls/selection_events.h"
#include "screens/enemy_info/enemy_button.h"
#include "screens/enemy_info/enemy_description_label.h"

namespace ombrevale {

void EnemyDescriptionDriver::onStart() {
    Enemy_Button::onSelected.subscribe(this, &EnemyDescriptionDriver::onSelected);
    hearSelections(this);
    panel->setActive(false);
}

void EnemyDescriptionDriver::onSelected(SelectedType type, const std::string& n) {
    // Any other type closes the panel and leaves the label's last text in place.
    panel->setActive(type == SelectedType::Enemy);
    if (type == SelectedType::Enemy) label->setType(n);
}

}  // namespace ombrevale
