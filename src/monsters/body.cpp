/*
 * Decides which contacts count as hits and passes them to HurtMe. Shots arrive through
 * onCollisionEnter and lasers through the second DoTheThing, and both are refused while the body
 * is switched off or hidden. Entering an overpass trigger sets the hidden state, moves the object
 * to another layer and hides its health bar; leaving undoes this. Events tell listeners of the
 * experience earned and of Fast hits.
 */
#include "monsters/body.h"

#include "flow/noisemaker.h"
#include "flow/util/debug.h"
#include "flow/util/get.h"
#include "monsters/dog_tag.h"
#include "monsters/hit_me.h"
#include "monsters/movement/ai.h"
#include "platform/core/strings.h"
#include "platform/physics/collider.h"
#include "screens/floating/hit_me_status_bar.h"
#include "screens/selection/monitor.h"
#include "towers/weapons/arrow.h"
#include "towers/weapons/firearm.h"

namespace ombrevale {
namespace {

/// The bar is drawn above everything on the map, so it would show through an overpass.
void showHealthBar(const Object& monster, bool shown) {
    if (const Ref<HitMeStatusBar> gauge = monster.getInChildren<HitMeStatusBar>()) gauge->object().setActive(shown);
}

}  // namespace

EffectType Body::EffectTypeOverride(ArrowType arrow) {
    switch (arrow) {
        case ArrowType::Sparkle: return EffectType::Sparkles;
        case ArrowType::Focus: return EffectType::Focus;
        case ArrowType::RapidFire: return EffectType::RapidFire;
        case ArrowType::Critical: return EffectType::Critical;
        case ArrowType::FastOwl:
        case ArrowType::SlowOwl: return EffectType::Owl;
        // Kinds without an effect of their own, such as Fast, give Null.
        default: return EffectType::Null;
    }
}

void Body::onCreate() {
    if (!my_hitme) my_hitme = object().getInParents<HitMe>();
    // Recorded before anything here changes the layer, since hiding and showing both depend on it.
    defaultLayer = object().layer();
}

void Body::onEnable() {
    // A monster disabled under an overpass or behind a shield can be hit again when it is next
    // enabled.
    is_active = true;
    am_hidden = false;
    object().setLayer(defaultLayer);
}

void Body::onCollisionEnter(const Contact& contact) {
    // Its body also reports the contacts of a shield.
    if (&contact.own.object() == &object()) DoTheThing(contact.other);
}

void Body::DoTheThing(Collider& other) {
    const Object& shot = other.object();
    if (!takesHits() || object().tag != "Enemy") return;
    if (shot.layer() == Get::sparkleLayer || shot.tag != "PlayerArrow" || containsText(shot.name, "End")) return;
    const Ref<Arrow> arrow = other.get<Arrow>();
    // An arrow is ignored if it has no skills or if this same monster is its source.
    if (!arrow || !arrow->type || arrow->sourceID == my_hitme->object().id()) return;

    arrow->myTarget = nullptr;
    // Taken before the hit, so the events and RegisterHit all get the place where the shot landed.
    const Vec3 place = position();
    // This holds the bundle through HurtMe, even if the arrow lets go of its `type` meanwhile.
    const std::shared_ptr<StatSum> skills = arrow->type;
    onXpAdded(my_hitme->HurtMe(*skills, arrow->myFirearm, EffectTypeOverride(arrow->arrow_type)), place);
    if (arrow->arrow_type == ArrowType::Fast) onCheckCastleDistance(place, my_hitme->my_ai->my_dogtag->getLabel());
    if (arrow->arrow_type != ArrowType::Sparkle) Noisemaker::playIfPresent("arrow_hit_monster");
    arrow->RegisterHit(place);
}

void Body::DoTheThing(Firearm* firearm, const StatSum& stats) {
    if (!takesHits() || !my_hitme) return;
    if (!firearm) {
        Debug::LogError(
            "Something is null: stats False firearm True my_hitme False firearm.current_arrow_name True \n "
            "a laser has no weapon",
            object());
        return;
    }
    my_hitme->HurtMe(stats, firearm, EffectTypeOverride(firearm->current_arrow_name.type));
}

bool Body::hidesUnder(const Collider& other) const {
    // Flying monsters stay visible, judged by `defaultLayer` because the current layer changes
    // while hidden.
    return other.object().layer() == Get::overpassLayer && defaultLayer != Get::flyingMonsterLayer &&
           Monitor::Instance && Monitor::Instance->enable_overpasses;
}

void Body::onTriggerEnter(Collider& other) {
    if (!hidesUnder(other)) return;
    am_hidden = true;
    object().setLayer(Get::hiddenMonsterLayer);
    showHealthBar(object(), false);
}

void Body::onTriggerExit(Collider& other) {
    if (!hidesUnder(other)) return;
    am_hidden = false;
    object().setLayer(defaultLayer);
    showHealthBar(object(), true);
}

}  // namespace ombrevale
