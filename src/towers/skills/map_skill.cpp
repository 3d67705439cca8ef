/*
 * Shared life cycle of the skills that are cast onto the map. arm stores the level, opens the
 * collider to taps and holds the camera; a tap then reaches the derived class through cast, and
 * spend, refuse and Deactivate all disarm again. makeZone fills a pooled zone from level, stats
 * and my_firearm, so a derived skill has to set these before it casts.
 */
#include "towers/skills/map_skill.h"

#include "controls/spy_glass.h"
#include "flow/noisemaker.h"
#include "flow/peripheral.h"
#include "flow/zoo.h"
#include "platform/physics/collider.h"
#include "screens/selection/monitor.h"
#include "services/tracker.h"
#include "stats/skills/skill_master.h"
#include "stats/skills/stat_bit.h"
#include "towers/weapons/lava.h"

namespace ombrevale {

void MapSkill::arm(const StatBit& skill) {
    level = skill.level;
    am_active = true;
    collider->setEnabled(true);
    holdCamera(true);
}

// Also runs from onCreate, so the collider must be linked by then.
void MapSkill::Deactivate() {
    am_active = false;
    collider->setEnabled(false);
    holdCamera(false);
}

void MapSkill::Simulate(const std::vector<Vec2>& /*positions*/) {
    Log::error(std::string("Don't know how to simulate ") + name_ + " yet:(");
}

void MapSkill::Reset() {
    // Ends casts that are still waiting out a delay, which disarming alone does not do.
    stopAllRoutines();
    // Left armed, it would take the first tap of the next level.
    if (am_active) Deactivate();
}

void MapSkill::onPointerClick(const PointerEvent& event) {
    if (am_active) cast(event.world);
}

void MapSkill::spend(EffectType type) {
    Peripheral::Instance->my_skillmaster->UseSkill(type);
    Deactivate();
}

void MapSkill::refuse(EffectType type) {
    Peripheral::Instance->my_skillmaster->CancelSkill(type);
    Noisemaker::clickIfPresent(ClickType::Error);
    Deactivate();
}

void MapSkill::holdCamera(bool hold) const {
    // Without a monitor or its spyglass there is no camera to hold, and arming goes on regardless.
    if (holds_camera_ && Monitor::Instance && Monitor::Instance->my_spyglass) {
        Monitor::Instance->my_spyglass->DisableByDragButton(hold);
    }
}

Ref<Lava> MapSkill::makeZone(const std::string& key, EffectType effect, Vec3 place, float size, float seconds) {
    const Ref<Lava> zone = Zoo::Instance->take<Lava>(key, false);
    // Callers have to test for this: a cloud, for instance, reports its use only when it got a
    // zone.
    if (!zone) return nullptr;
    // It joins the level's shots, and so ends with the level, which the skill outlives.
    zone->SetLocation(nullptr, place, size);
    zone->Init(effect, level, stats, seconds, true, my_firearm);
    // Switched on last, once its place, effect, stats and owner are set.
    zone->object().setActive(true);
    return zone;
}

Ref<Firearm> MapSkill::heroFirearm(RuneType hero) {
    return Peripheral::Instance->getHeroFirearm(hero);
}

void MapSkill::report(EffectType type) {
    Tracker::Log(PlayerEvent::SpecialSkillUsed, true, {{"attribute_1", enumName(type)}});
}

void MapSkill::report(EffectType type, Vec2 tap) {
    report(type, toText(tap.x) + "_" + toText(tap.y));
}

void MapSkill::report(EffectType type, const std::string& where) {
    Tracker::Log(PlayerEvent::SpecialSkillUsed, true, {{"attribute_1", enumName(type)}, {"attribute_2", where}});
}

}  // namespace ombrevale
