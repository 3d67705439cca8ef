/*
 * Registers the tower components in three groups: the towers and islands themselves, their weapons
 * and projectiles, and the wishes and buttons that go with them. Every entry is a bare add, so no
 * method or field of these types is given a name here.
 */
#include "app/components/components.h"
#include "controls/items/my_special_button.h"
#include "monsters/abilities/wish_catcher.h"
#include "monsters/visuals/monster_type.h"
#include "platform/drawing/animator.h"
#include "platform/drawing/line_renderer.h"
#include "platform/drawing/particle_system.h"
#include "platform/drawing/sprite_renderer.h"
#include "platform/physics/collider.h"
#include "platform/scene/component_registry.h"
#include "screens/motion/global_tweener.h"
#include "screens/motion/soft_tweener.h"
#include "towers/building.h"
#include "towers/collectibles/effect_button.h"
#include "towers/collectibles/regenerate_fake_button.h"
#include "towers/collectibles/wish_maker.h"
#include "towers/collectibles/wishes.h"
#include "towers/dead_island.h"
#include "towers/island_button.h"
#include "towers/move_hero_helper.h"
#include "towers/skills/guided_random_walk.h"
#include "towers/tower_animator.h"
#include "towers/tower_visual.h"
#include "towers/toy.h"
#include "towers/weapons/area_effector.h"
#include "towers/weapons/arrow.h"
#include "towers/weapons/calamity.h"
#include "towers/weapons/critical.h"
#include "towers/weapons/diffuse.h"
#include "towers/weapons/effect_explosion.h"
#include "towers/weapons/explosion.h"
#include "towers/weapons/firearm.h"
#include "towers/weapons/kill_arrow_barrier.h"
#include "towers/weapons/laser.h"
#include "towers/weapons/lava.h"
#include "towers/weapons/sparkles.h"

namespace ombrevale {

// A new tower, weapon or collectible component gets its line in the matching group, along with its
// header above. Leaving it out causes no error in this function, since nothing here compares the
// list with the types that exist.
void registerTowers(ComponentRegistry& registry) {
    registry.add<Toy>();
    registry.add<Building>();
    registry.add<TowerVisual>();
    registry.add<TowerAnimator>();
    registry.add<MoveHeroHelper>();
    registry.add<Island_Button>();
    // The type's own name is in lower case, and C++ is case-sensitive, so it has to be written
    // this way.
    registry.add<dead_island>();

    registry.add<Firearm>();
    registry.add<Laser>();
    registry.add<Sparkles>();
    registry.add<Critical>();
    registry.add<AreaEffector>();
    registry.add<AirySpeedHalo>();
    registry.add<Calamity>();
    registry.add<Arrow>();
    registry.add<Diffuse>();
    registry.add<Effect_Explosion>();
    registry.add<Explosion>();
    registry.add<KillArrowBarrier>();
    registry.add<Lava>();

    registry.add<WishMaker>();
    registry.add<Wishes>();
    registry.add<Effect_Button>();
    registry.add<Regenerate_Fake_Button>();
}

}  // namespace ombrevale
