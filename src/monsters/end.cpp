/*
 * Turns a monster's entry into the castle's trigger into lost health, a tracker report and an
 * event. While enabled it also listens to the hits that Body announces and reports those close to
 * the castle. Both reports go through report(), which attaches the player's count of Sensible
 * wishes.
 */
#include "monsters/end.h"

#include "devtools/balancing/level_balancer.h"
#include "flow/peripheral.h"
#include "monsters/body.h"
#include "monsters/dog_tag.h"
#include "monsters/hit_me.h"
#include "monsters/movement/ai.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "services/tracker.h"
#include "stats/wishes/inventory.h"

namespace ombrevale {

namespace {

/// Hits of night towers are reported when they are this near to the castle.
constexpr float close_call = 7;

void report(PlayerEvent event, const std::string& monster_label) {
    const auto wishes = static_cast<float>(Peripheral::Instance->my_inventory->GetWishCount(WishType::Sensible));
    Tracker::Log(event, true, {{"attribute_1", monster_label}}, {{"metric_2", wishes}});
}

}  // namespace

void End::onEnable() {
    Body::onCheckCastleDistance.subscribe(this, &End::onCheckCastleDistance);
}

void End::onDisable() {
    Body::onCheckCastleDistance.unsubscribe(this);
}

void End::onTriggerEnter(Collider& other) {
    if (other.object().tag != "Enemy" || !other.body()) return;
    const Ref<HitMe> monster = other.body()->get<HitMe>();
    // A monster that is dead or has already arrived costs nothing on a further contact.
    if (!monster || !monster->isAlive() || monster->hasArrived()) return;

    monster->DieSpecial();
    // Level balancing takes no health and reports nothing, but the event below still goes out.
    if (!LevelBalancer::isOn()) {
        Peripheral::Instance->AdjustHealth(-1);
        report(PlayerEvent::CastleReached, monster->my_ai->my_dogtag->getLabel());
    }
    onCastleInvaded(monster->object().name);
}

void End::onCheckCastleDistance(Vec3 pos, const std::string& label) {
    // Measured on the map plane, ignoring height; a distance of exactly 7 still counts.
    if (distance(pos.xy(), position2D()) <= close_call) report(PlayerEvent::NightTowerHit, label);
}

}  // namespace ombrevale
