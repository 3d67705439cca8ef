/*
 * Enters the monsters' components in the registry: their abilities, bodies, movement, pathfinding
 * and visuals. The entries carry neither operations nor needs, so this function gives scene data
 * the types alone. Including a header registers nothing; a new component also needs its own `add`
 * line.
 */
#include "app/components/components.h"
#include "monsters/abilities/decoy.h"
#include "monsters/abilities/distractor.h"
#include "monsters/abilities/invisibility_cloak.h"
#include "monsters/abilities/regenerator.h"
#include "monsters/abilities/wish_catcher.h"
#include "monsters/body.h"
#include "monsters/dog_tag.h"
#include "monsters/end.h"
#include "monsters/hit_me.h"
#include "monsters/hit_me_status.h"
#include "monsters/mass.h"
#include "monsters/modifiers/stun.h"
#include "monsters/monsters_bucket.h"
#include "monsters/movement/ai.h"
#include "monsters/pathfinding/waypoint_multi_pathfinder.h"
#include "monsters/pathfinding/waypoint_node.h"
#include "monsters/visuals/effect_visuals.h"
#include "monsters/visuals/enemy_animator.h"
#include "monsters/visuals/enemy_tweener.h"
#include "monsters/visuals/fancy_enemy_animator.h"
#include "platform/drawing/animator.h"
#include "platform/drawing/particle_system.h"
#include "platform/drawing/sprite_renderer.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/component_registry.h"
#include "screens/floating/hit_me_status_bar.h"

namespace ombrevale {

void registerMonsters(ComponentRegistry& registry) {
    registry.add<Decoy>();
    registry.add<Distractor>();
    registry.add<InvisibilityCloak>();
    registry.add<Regenerator>();
    registry.add<WishCatcher>();
    registry.add<Body>();
    registry.add<DogTag>();
    registry.add<End>();
    registry.add<HitMe>();
    // HitMeStatusBar is a different component, which registerControls enters, though its header is
    // included here.
    registry.add<HitMeStatus>();
    registry.add<Mass>();
    registry.add<Stun>();
    registry.add<Monsters_Bucket>();
    registry.add<AI>();
    registry.add<WaypointMultiPathfinder>();
    registry.add<WaypointNode>();
    registry.add<EffectVisuals>();
    registry.add<EnemyAnimator>();
    registry.add<EnemyTweener>();
    // Entered apart from EnemyAnimator, because `add` is given one exact type and does not bring
    // in related ones.
    registry.add<FancyEnemyAnimator>();
}

}  // namespace ombrevale
