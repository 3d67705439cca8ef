#pragma once

#include "monsters/modifiers/modifier.h"
#include "stats/effect_type.h"
#include "stats/skills/stat_bit.h"

namespace ombrevale {

class Firearm;
class HitMe;
class StatSum;

/// One bundle of skills landing on one monster. The bundle's rune type decides what each of its skills does.
///
/// Damage buys its experience from the monster's pool; status effects earn amounts of their own.
class Hit {
public:
    Hit(HitMe& monster, const StatSum& bundle, Firearm* firearm, EffectType primary_effect, int primary_level);

    /// Applies the skills in order, and answers the experience earned.
    float land();

    /// Hints for a loop that hurts many monsters, each asked a hit or two ahead: first the part of the monster that
    /// holds its health and defenses, then those, which every hit reads first. A pulse's victims lie scattered in
    /// memory.
    enum class Fetch { monster, health };
    static void fetchAhead(const HitMe& monster, Fetch what);

private:
    void applySensible(const StatBit& skill);
    void applyAiry(const StatBit& skill);
    void applyVexing(const StatBit& skill);
    void applyNightTower(const StatBit& skill);
    void applyTime(const StatBit& skill);
    void applyPlain(const StatBit& skill);

    float defense(EffectType type) const;
    HitNumbers values(const StatBit& skill, float defense) const;
    /// Ends the whole hit when the monster is immune.
    bool blockedBy(float defense);

    void damage(SkillValues values, EffectType credited);
    void damageUnlessImmune(const StatBit& skill);
    void primaryDamage(EffectType type);
    void criticalDamage();
    float slow(const StatBit& skill, bool special);
    float weaken(const StatBit& skill, bool special);
    void meteorSlow(const StatBit& skill);
    void pay(float xp, EffectType credited);

    HitMe& monster_;
    const StatSum& bundle_;
    Firearm* firearm_;
    EffectType primary_effect_;
    int primary_level_;
    float factor_;
    int skill_level_ = 0;
    float total_ = 0;
    bool blocked_ = false;
};

}  // namespace ombrevale
