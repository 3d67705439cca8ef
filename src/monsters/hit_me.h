#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "monsters/abilities/distractor_object.h"
#include "monsters/enemy_stats.h"
#include "monsters/modifiers/modifier.h"
#include "monsters/visuals/location_vector.h"
#include "monsters/visuals/monster_type.h"
#include "platform/core/event.h"
#include "stats/effect_sub_type.h"
#include "towers/weapons/zone_handle.h"

namespace ombrevale {

class AI;
class Body;
class EffectVisuals;
class Firearm;
class Mass;
class PlayNPause;
class RigidBody;
class Speed;
class SpriteRenderer;
class StatSum;
class Teleport;

/// A monster: its health, defenses and modifiers, and its life from the pool and back.
///
/// Its object's first child carries its auras. Every hit goes through `HurtMe`.
class HitMe final : public DistractorObject {
    /// The direction that the auras were last placed for. Placing them again for it would change nothing, whether
    /// they show now or not, and a walking monster asks every frame, so it comes first, beside the base's fields.
    std::optional<Vec2> visuals_direction_;

public:
    /// On a rewarded kill, with the monster's loot and its place.
    static inline Event<const std::vector<Wish>&, Vec3> onMakeWish;

    Vec3 status_bar_location;
    Ref<SpriteRenderer> sprite_renderer;
    std::string death_effect = "Monsters/Helpers/new_monster_death_puffy_pale_blue";
    std::vector<LocationVector> effect_visual_positions;
    float effect_visuals_scale = 1;
    Ref<EffectVisuals> aura;                ///< A second holder of auras, for a template that brings its own.
    std::vector<Ref<Modifier>> enemy_tech;  ///< The abilities that it is born with.

    enemyStats stats;
    std::vector<Defense> init_defenses;
    std::vector<Defense> defenses;
    std::vector<Ref<Modifier>> modifiers;  ///< Those that hits have added.
    std::vector<ZoneHandle> lavas;         ///< Zones that ride on it and end with it.
    bool am_transformed = false;

    Ref<AI> my_ai;
    Ref<Body> my_body;
    Ref<Collider> my_collider;
    Ref<RigidBody> my_rigidbody;
    Ref<EffectVisuals> my_visuals;

    // Life and death.

    /// Sets a pooled monster up for a new life.
    void initStats(const enemyStats& kind);
    bool amDying() const { return dying; }
    /// Whether it is on the field and can be hurt.
    bool isAlive() const { return !dying && object().activeSelf(); }
    bool hasArrived() const { return arrived_; }
    /// Lets it die when its health is gone, and answers whether it is.
    bool checkIfWasKilled();
    /// Has its frame step look at its health and defenses again, which it otherwise sleeps through. Its turn in the
    /// round under way still counts, as if it had never slept.
    void recheck() { wakeFrameStepInTurn(); }
    /// Only a kill pays.
    void Die(bool iwaskilled);
    /// Shrinks away into the castle.
    void DieSpecial();
    /// Scales it, within bounds.
    void SizeMe(float factor);

    // Health.

    float getHP() const { return getPercentMass(); }
    float getPercentMass() const;
    void setPercentMass(float percent);
    float GetInitMass() const { return init_mass; }
    /// Changes full health, keeping the percentage.
    void setInitMass(float full);
    bool IsHurt() const;
    Ref<Collider> getCollider() const { return my_collider; }
    void returnXp(float xp) { stats.returnXp(xp); }

    // Hits.

    /// Applies each skill of a bundle against the defenses, and answers the experience earned, which goes to `firearm`.
    /// A primary effect other than `Null` and a primary level other than -1 are credited in place of the skills' own.
    float HurtMe(const StatSum& statsum, Firearm* firearm, EffectType primary_effecttype, int primary_level = -1);

    /// Damage, or healing when negative. Answers the share of the monster's life that it took.
    float MassMe(SkillValues values);
    float ForceMe(SkillValues values) { return MassMe(values); }
    /// The same, paying that share as experience.
    float MassMe(SkillValues values, Firearm* firearm, EffectType effect_type, int level);
    float StunMe(SkillValues values) { return SpeedMe(values, EffectSubType::Null, false); }
    float SpeedMe(SkillValues values, EffectSubType sub_type, bool special);
    float WeakenMe(SkillValues values, bool special);
    void TransformMe(SkillValues values, float factor);
    void EMPMe(SkillValues values, bool foil);
    void DOTMe(SkillValues values, Firearm* firearm, int level);
    float TeleportMe(SkillValues values);
    float FearMe(SkillValues values);
    void SetDefense(EffectType type, float strength);

    template <class T>
    Ref<T> getModifier(bool special) const {
        for (Modifier* modifier : modifiers) {
            auto* match = dynamic_cast<T*>(modifier);
            if (match && match->is_special == special) return match;
        }
        return nullptr;
    }
    /// A monster has one modifier of each kind and flag, which serves all its hits and lives.
    template <class T>
    Ref<T> addModifier(bool special) {
        if (const Ref<T> existing = getModifier<T>(special)) return existing;
        const Ref<T> added = object().add<T>();
        added->is_special = special;
        modifiers.emplace_back(added);
        return added;
    }

    // Auras.

    /// Shows an aura, and places it for the way the monster faces.
    void setVisuals(MonsterType type, float time);
    void EnableVisuals(MonsterType type, float time);
    /// Shows an aura on the second holder, when it has one.
    void AuraOn(MonsterType type, float time);
    void setVisualsDirection(Vec2 dir, bool force = false);
    /// After a change of `effect_visual_positions` or `effect_visuals_scale`, so that the next direction places anew.
    void forgetVisualsDirection() { visuals_direction_.reset(); }

private:
    friend class Hit;

    void update() override;

    void findParts();
    void switchOffModifiers();
    void initHealth();
    void initVisuals();
    Vec2 facing() const;
    void CheckIfAlive();
    void DiePretty();
    Routine DieSlowly();
    void payOut();
    /// Whether a pooled part is still its own: clearing a level takes parts back.
    bool owns(const Component* part) const;

    /// Credits the primary effect and level or, where they are `Null` and -1, the skill's own.
    void assignXp(float xp, Firearm* firearm, EffectType primary_effect, EffectType own_effect, int primary_level,
                  int own_level);
    float GetInitDefense(EffectType type) const;
    void IncrementDefense(EffectType type, float amount);
    Routine NormalizeDefense();

    Ref<Mass> mass;
    Ref<Teleport> teleport;
    /// The plain and the special slow among `modifiers`, kept at hand since pulses slow every monster in reach.
    std::array<Ref<Speed>, 2> slows;
    Ref<PlayNPause> death_effect_object;
    int death_effect_life_ = 0;
    float init_mass = -1;
    float init_speed = -1;
    bool dying = false;
    bool arrived_ = false;
    bool modified_defenses = false;
    bool normalize_defenses_is_running = false;

    DESCRIBE_FIELDS(HitMe, (), status_bar_location, sprite_renderer, death_effect, effect_visual_positions,
                    effect_visuals_scale, aura, enemy_tech)
};

}  // namespace ombrevale
