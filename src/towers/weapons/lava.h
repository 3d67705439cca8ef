#pragma once

#include <memory>
#include <vector>

#include "monsters/visuals/monster_type.h"
#include "platform/core/event.h"
#include "platform/scene/component.h"
#include "stats/effect_type.h"

namespace ombrevale {

class Firearm;
class GuidedRandomWalk;
class HitMe;
class ParticleSystem;
class StatSum;

/// A damage zone: for its lifespan it hurts every monster inside it, four times a second.
///
/// Its user takes it from a pool, places it with `SetLocation`, arms it with `Init` and activates it, in any order.
class Lava final : public Component {
public:
    static inline Event<EffectType> OnLavaBurn;

    bool box = false;                            ///< A square rather than a circle.
    bool updateMyPosition = false;               ///< It follows its object.
    MonsterType visuals = MonsterType::Burning;  ///< The aura of the monsters that it hurts.
    std::vector<Ref<ParticleSystem>> particles;
    bool set_particle_lifetime = true;  ///< The particles live as long as the zone.
    bool show_particles_only_if_have_victims = false;
    float visual_lifespan = -1;  ///< When above 0, it stays in view for this long.
    Ref<GuidedRandomWalk> walk;

    std::shared_ptr<StatSum> my_stats;
    Ref<Firearm> my_firearm;  ///< The weapon that earns the experience, if any.
    bool auto_return = false;
    float lifespan = 0;
    float range = 0;

    /// `size` is the radius in tiles. Without a parent it joins the shots.
    void SetLocation(Object* parent, Vec3 place, float size);
    void Init(EffectType effect, int level, std::shared_ptr<StatSum> stats, float seconds, bool returns,
              Firearm* firearm);
    /// Spreads a damage factor over the zone's ticks and size. Call it after `Init` and `SetLocation`.
    void SetFactor(float factor);

    std::vector<Ref<HitMe>> GetVictims();
    bool inRange(const Object& enemy) const;
    void BurnStuff(const std::vector<Ref<HitMe>>& targets);

    void setParticles(bool set);
    void TurnMeOn();
    void TurnMeOff();
    void KillMe();

    /// Rises with each `Init`. Whoever remembers a zone remembers this too, since zones expire and are reissued.
    int arming() const { return arming_; }
    /// Whether the zone is still on the errand that had this `arming`.
    bool isRunning(int remembered_arming) const { return am_enabled && arming_ == remembered_arming; }

private:
    void update() override;
    void onDisable() override { TurnMeOff(); }

    /// The ground that it covers, worked out once for a tick rather than for each monster that a tick looks at.
    struct Ground {
        Vec2 centre;
        Vec2 half_size;   ///< Of a box...
        float reach = 0;  ///< ...or the radius of a circle.
        bool box = false;

        bool covers(Vec2 place) const;
    };

    void setScale();
    void tick();
    Ground ground() const { return {centre_, half_size_, range * tileSize, box}; }
    void collectVictims(std::vector<Ref<HitMe>>& victims);

    bool am_enabled = false;
    bool locationSet = false;
    int arming_ = 0;
    EffectType primary_effecttype = EffectType::Null;
    int primary_level = 0;
    Vec2 centre_;
    Vec2 half_size_;
    float tileSize = 1;
    float TIME = 0;
    float time_to_next_lava_damage = 0;
    std::vector<Ref<HitMe>> victims_;  ///< Room for a tick's victims.

    DESCRIBE_FIELDS(Lava, (), box, updateMyPosition, visuals, particles, set_particle_lifetime,
                    show_particles_only_if_have_victims, visual_lifespan, walk)
};

}  // namespace ombrevale
