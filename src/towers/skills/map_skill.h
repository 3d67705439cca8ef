#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/input/pointer.h"
#include "stats/effect_type.h"
#include "stats/rune_type.h"
#include "towers/skills/interactable.h"

namespace ombrevale {

class Lava;
class StatSum;

/// Base of the skills that are cast onto the map. While one is armed, its map-wide collider takes every tap.
class MapSkill : public Interactable, public PointerHandler {
public:
    Ref<Collider> collider;

    void Deactivate() override;
    void Simulate(const std::vector<Vec2>& positions) override;
    void Reset() override;

    void onPointerClick(const PointerEvent& event) override;

protected:
    /// `holds_camera`: the map cannot be dragged while the skill is armed.
    MapSkill(const char* name, bool holds_camera) : name_(name), holds_camera_(holds_camera) {}

    /// A tap while it is armed.
    virtual void cast(Vec2 tap) = 0;

    void arm(const StatBit& skill);
    /// Starts the recharge and disarms.
    void spend(EffectType type);
    /// Lets go of the skill's button, without a recharge, and disarms.
    void refuse(EffectType type);
    void holdCamera(bool hold) const;
    /// An active zone that carries `stats` and earns for `my_firearm`; empty when the pool has none.
    Ref<Lava> makeZone(const std::string& key, EffectType effect, Vec3 place, float size, float seconds);

    static Ref<Firearm> heroFirearm(RuneType hero);
    static void report(EffectType type);
    static void report(EffectType type, Vec2 tap);
    static void report(EffectType type, const std::string& where);

    Ref<Firearm> my_firearm;  ///< The hero's weapon that a cast is credited to, if any.
    std::shared_ptr<StatSum> stats;
    int level = 0;

private:
    const char* name_;
    bool holds_camera_;

    DESCRIBE_FIELDS(MapSkill, (), collider)
};

/// Who casts a cloud: a panic attack spends no skill.
enum class EffectCloudType : int { SpecialSkill, PanicAttack };
BOOST_DESCRIBE_ENUM(EffectCloudType, SpecialSkill, PanicAttack)

}  // namespace ombrevale
