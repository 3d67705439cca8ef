/*
 * Registers the skill components, from the skill master and special skill types to the attacks,
 * clouds and totems. They are added by type alone, with no operation names; DrawLine is the one
 * that also names a needed field.
 */
#include "app/components/components.h"
#include "controls/items/my_special_button.h"
#include "platform/drawing/line_renderer.h"
#include "platform/physics/collider.h"
#include "platform/scene/component_registry.h"
#include "screens/layout/generic_panel.h"
#include "stats/skills/skill_master.h"
#include "stats/skills/special_skill.h"
#include "towers/skills/air_attack.h"
#include "towers/skills/architect.h"
#include "towers/skills/draw_line.h"
#include "towers/skills/effect_cloud.h"
#include "towers/skills/global_attack.h"
#include "towers/skills/guided_random_walk.h"
#include "towers/skills/meteor.h"
#include "towers/skills/plague_summoner.h"
#include "towers/skills/quicksand.h"
#include "towers/skills/regenerate_special_skill.h"
#include "towers/skills/sentient_cloud.h"
#include "towers/skills/totems.h"

namespace ombrevale {

void registerSkills(ComponentRegistry& registry) {
    registry.add<SkillMaster>();
    registry.add<SpecialSkill>();
    registry.add<AirAttack>();
    registry.add<Architect>();
    // Renaming DrawLine::line breaks the build here until the member pointer follows, but the
    // string does not change with it and has to be considered separately.
    registry.add<DrawLine>().needs<&DrawLine::line>("line");
    registry.add<EffectCloud>();
    registry.add<TeleportCloud>();
    registry.add<TinyCloud>();
    registry.add<GlobalAttack>();
    registry.add<GuidedRandomWalk>();
    registry.add<Meteor>();
    registry.add<PlagueSummoner>();
    registry.add<Quicksand>();
    registry.add<Regenerate_SpecialSkill>();
    registry.add<SentientCloud>();
    registry.add<Totems>();
}

}  // namespace ombrevale
