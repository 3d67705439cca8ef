#pragma once

#include <vector>

#include "flow/time_name.h"
#include "platform/drawing/sprite.h"
#include "platform/scene/component.h"
#include "stats/effect_type.h"
#include "towers/weapons/arrow_name.h"

namespace ombrevale {

class AreaEffector;
class Critical;
class Laser;
class Mini_Toy_Button_Driver;
class RapidFire;
class Sparkles;
class Toy;
struct ToySaver;

/// A tower's weapon: picks a target, fires on the tower's clock, and keeps a night tower's ammunition.
///
/// A beam tower hands its target to its `Laser`; a pulse tower leaves the fight to its `AreaEffector`.
class Firearm final : public Component {
public:
    /// What `Ammo` answers for a weapon that needs none.
    static constexpr float unlimited_ammo = -1;

    Ref<Object> arrow_origin;
    ArrowType default_arrow_type = ArrowType::Sensible;
    bool orient_me = true;
    Ref<AreaEffector> area_effector;
    Ref<Laser> laser;
    Ref<Critical> critical;
    Ref<Sparkles> sparkles;
    float max_ammo = 20;
    float low_ammo = 5;
    float ammo_per_shot = 1;
    bool ammo_by_time = false;  ///< Uses ammunition every `ghost_timer` seconds of firing, not with every shot.
    float ghost_timer = 1;

    bool active = false;
    Ref<Toy> toy;
    Ref<Object> myTarget;
    ArrowName current_arrow_name;
    float current_range = 0;
    float reload_time = 0;
    float owl_factor = 0;  ///< The extra share of damage that owl arrows do.
    bool isLaser = false;
    bool isCritical = false;
    bool isSparkles = false;
    bool isOwl = false;
    Ref<Mini_Toy_Button_Driver> ammo_panel;

    void initStats(Toy& owner);
    /// Reads the whole rune again.
    void CheckForUpgrades();
    void InitAreaEffector();
    void SetDistanceBonus(float bonus);

    float getCurrentRange() const { return current_range; }
    float getDistance(const Object& monster) const { return distance(monster.position2D(), position2D()); }
    /// Whether the monster is on a layer that can be aimed at.
    static bool EnemyOk(const Object& monster);
    bool EnemyInRange(const Object& monster) const { return getDistance(monster) < current_range; }
    /// Stays true for a moment after the last shot.
    bool haveATarget() const;
    bool isRapidFire() const;
    bool isDiffuse() const { return current_arrow_name.type == ArrowType::Diffuse; }
    Sprite GetLaserMaterial();
    Vec3 launchPoint() const { return arrow_origin ? arrow_origin->position() : position(); }

    // Each of these sets `myTarget`. The first chooses among the others.
    void getEnemy();
    void getRandomEnemy();
    void getNewestEnemy();
    void getOldestEnemy();
    void getClosestEnemy();

    float Ammo() const { return ammo; }
    bool isTemporary() const { return ammo > unlimited_ammo; }
    bool lowAmmo() const { return ammo < low_ammo; }
    void setAmmo(float amount);
    /// The tower dies with its last shot.
    void UseAmmo();
    bool CanAddAmmo(int wishes) const;
    /// Each wish buys half the kind's ammunition; forced, they are not paid.
    void AddAmmo(int wishes, bool force = false);
    void InitAmmoPanel();
    void loadSnapshot(const ToySaver& saver);

private:
    void update() override { DoTheThing(); }
    void onDisable() override;

    void onUpgrade(EffectType type, int id, int level);
    void onDayTimeChange(TimeName time);
    bool hasLearned(EffectType skill) const;
    void updateRange();
    void updateReloadTime();
    /// Reads the reload and all that follows from it again, keeping the weapon's place in its rhythm.
    void retime();
    /// The wait between the last shot and the next.
    float runningWait() const;
    void updateArrowType();
    void setOwlArrows();
    void CheckIfLaser();
    void CheckIfSparklesSkill();
    void CheckIfCriticalSkill();
    void CheckIfRapidFireSkill();
    void InitRapidFire();
    void CheckIfOwl();

    template <class Rank>
    void chooseBest(Rank rank);
    void choose(Object* monster);

    void DoTheThing();
    void drainAmmo();
    void FireProjectile();
    void FireLaser();
    void incrementNextFireTime();
    /// The point that unguided shots fly to, which trails behind the target.
    Vec2 getTargetPosition();
    void CalcAimPosition(Vec2 target);

    Ref<RapidFire> rapid_fire;
    Sprite laser_material;
    float nextFireTime = 0;
    float previousFireTime = 0;
    int last_target = 0;
    std::vector<Object*> candidates_;  ///< Scratch space, kept to spare an allocation for every shot.
    Vec2 myPreviousTarget;
    Vec2 myAngle{0, -1};
    float turn = 0;
    float ammo = unlimited_ammo;
    float ammo_timer = 0;
    bool start_ammo_by_time = false;

    DESCRIBE_FIELDS(Firearm, (), arrow_origin, default_arrow_type, orient_me, area_effector, laser, critical, sparkles,
                    max_ammo, low_ammo, ammo_per_shot, ammo_by_time, ghost_timer)
};

}  // namespace ombrevale
