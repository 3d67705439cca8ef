/*
 * Turns a click on a monster into an onSelected event that carries its name, unless a skill is
 * being cast: then the click is logged and dropped.
 */
#include "screens/enemy_info/enemy_button.h"

#include <algorithm>

#include "flow/peripheral.h"
#include "flow/util/get.h"
#include "monsters/hit_me.h"
#include "platform/core/log.h"
#include "stats/skills/skill_master.h"
#include "stats/skills/special_skill.h"
#include "towers/skills/interactable.h"

namespace ombrevale {

namespace {

bool isBeingCast(const Ref<SpecialSkill>& slot) {
    return !Get::isCastleSkill(slot->type) && slot->my_interactable && slot->my_interactable->am_active;
}

}  // namespace

void Enemy_Button::onPointerClick(const PointerEvent& /*event*/) {
    const Ref<SkillMaster> roster = Peripheral::Instance->my_skillmaster;
    // Without a skill master there is nothing to check, and the click goes through.
    if (roster && std::ranges::any_of(roster->skills, isBeingCast)) {
        Log::error("Registered enemy button click while a skill is active\n");
        return;
    }
    onSelected(SelectedType::Enemy, my_hitme->stats.name);
}

}  // namespace ombrevale
