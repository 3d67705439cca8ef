/*
 * Small jobs that an automatic player repeats between its moves: holding the speed, collecting
 * wishes, reloading ghosts and clicking event panels. Each call does one short pass over the live
 * level and returns, so the caller sets the pace. What must last between calls, `turn` and
 * `resume_index`, is kept by the caller.
 */
#include "devtools/autoplay/chores.h"

#include "flow/central.h"
#include "flow/peripheral.h"
#include "platform/core/strings.h"
#include "platform/widgets/button.h"
#include "screens/eagle_eyes.h"
#include "stats/wishes/inventory.h"
#include "towers/collectibles/effect_button.h"
#include "towers/collectibles/wishes.h"
#include "towers/toy.h"
#include "towers/weapons/firearm.h"

namespace ombrevale {

void holdSpeed(TimeScale speed) {
    Peripheral& level = *Peripheral::Instance;
    if (Peripheral::TimeScaleAbsolute(speed) && !level.isPaused()) level.ChangeTime(speed);
}

// Takes only the first child, so one call collects at most one wish.
bool collectAWish() {
    const Ref<Object> wish = Wishes::Instance ? Wishes::Instance->object().child(0) : nullptr;
    const Ref<Effect_Button> button = wish ? wish->getInChildren<Effect_Button>() : nullptr;
    if (button) button->OnInput();
    return button != nullptr;
}

void rechargeNextGhost(const std::vector<Ref<Toy>>& ghosts, std::size_t& turn) {
    if (ghosts.empty() || Peripheral::Instance->my_inventory->GetWish(WishType::Sensible) <= 0) return;
    const Toy* ghost = ghosts[turn % ghosts.size()];
    // The turn moves on even when this ghost cannot take ammunition, so one that is gone does not
    // block the others. With three ghosts, turn 2 serves the last and becomes 0.
    turn = (turn + 1) % ghosts.size();
    const bool can_fire = ghost && ghost->object().activeSelf() && ghost->active && ghost->firearm;
    if (can_fire && ghost->firearm->CanAddAmmo(1)) ghost->firearm->AddAmmo(1, false);
}

void clickEventPanels(int& resume_index) {
    const Ref<Object> panels = EagleEyes::Instance->events;
    if (Central::Instance->state != GameState::InGame || !panels) return;
    for (int index = resume_index, count = panels->childCount(); index < count; ++index) {
        // The last panel visited is looked at again next time, the earlier ones are not. From 4
        // with six children, it visits 4 and 5 and leaves 5.
        resume_index = index;
        const Ref<Object> panel = panels->child(index);
        const Ref<Object> face = panel ? panel->child(0) : nullptr;
        if (!face || !face->activeSelf()) continue;
        // A panel bears its pool's name, as "Tutorial/Hints/hero" does.
        const std::string name = toLower(panel->name);
        if (containsText(name, "hint") || containsText(name, "enemy_description")) continue;
        if (const Ref<Button> button = face->get<Button>()) button->on_click();
    }
}

}  // namespace ombrevale
