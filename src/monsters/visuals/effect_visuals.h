#pragma once

#include <array>
#include <vector>

#include "monsters/visuals/monster_type.h"
#include "platform/scene/component.h"

namespace ombrevale {

class Mass;
class ParticleSystem;
class SpriteRenderer;

/// One status aura: particles or, without any, a picture.
struct AuraType {
    MonsterType type = MonsterType::Null;
    Ref<SpriteRenderer> aura;
    std::vector<Ref<ParticleSystem>> particle_systems;
    bool centered = false;  ///< It stays at the holder's centre whichever way the monster faces.
    Ref<Object> center;     ///< What is moved and scaled to place it.

    double ends_at = 0;  ///< In game time.
    bool am_running = false;

    DESCRIBE_FIELDS(AuraType, (), type, aura, particle_systems, centered, center)
};

/// The holder of a monster's status auras, which shows each for a time and keeps them upright.
class EffectVisuals final : public Component {
public:
    std::vector<AuraType> auras;
    AuraType default_aura;  ///< Shown for a kind without an aura of its own.
    Ref<Mass> mass;

    /// Shows an aura for that many seconds, and for one at least.
    void Enable(MonsterType type, float time);
    AuraType& GetAura(MonsterType type);
    void setPosition(Vec3 pos, float scale);
    /// Turns the auras and the health bar upright.
    void setRotation();
    bool amEnabled() const { return am_enabled; }
    void DisableAll();
    void Die();

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    template <class Visit>
    void forEachAura(Visit visit);
    void Set(AuraType& aura, float time, bool on, bool instantly);
    void updatePosition();
    /// Has it wake at that game time to end the auras that have run out, unless it wakes sooner already.
    void wakeBy(double when);
    void stopWaking();
    /// Ends those whose time is over, and plans the next wake.
    void checkAuras();

    bool am_enabled = false;
    bool waking_ = false;
    double wake_at_ = 0;
    double hidden_since_ = 0;
    Vec2 aura_position;
    float aura_scale = 1;
    /// By kind, the number of the last of `auras` of that kind, or -1: a hit looks its aura up every time, and the
    /// list spans many cache lines. `auras` stays as it was created.
    std::array<int, enumMembers<MonsterType>().size()> aura_of_{};

    DESCRIBE_FIELDS(EffectVisuals, (), auras, default_aura)
};

}  // namespace ombrevale
