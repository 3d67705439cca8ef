/*
 * Carries one shot's bundle of skills into effect on one monster. land() takes the skills in
 * order, and the bundle's rune type picks the apply method, so the same effect can act differently
 * under another rune. The apply methods scale a skill by `factor_` and the monster's defense, call
 * the monster's own methods and mostly hand the experience to pay(). `factor_`, `blocked_` and
 * `total_` last from skill to skill, so one skill can affect those after it.
 */
#include "monsters/hit.h"

#include "flow/util/get.h"
#include "monsters/hit_me.h"
#include "stats/runes/rune.h"
#include "stats/runes/static_rune.h"
#include "stats/skills/stat_bit.h"
#include "stats/skills/stat_sum.h"
#include "towers/toy.h"
#include "towers/weapons/critical.h"
#include "towers/weapons/firearm.h"

namespace ombrevale {

namespace {

constexpr float immune = 1;
/// Slows meet only half the defense.
constexpr float slow_piercing = 0.5f;
constexpr float stun_xp_divisor = 10;
constexpr std::size_t cache_line = 64;

}  // namespace

Hit::Hit(HitMe& monster, const StatSum& bundle, Firearm* firearm, EffectType primary_effect, int primary_level)
    : monster_(monster),
      bundle_(bundle),
      firearm_(firearm),
      primary_effect_(primary_effect),
      primary_level_(primary_level),
      factor_(bundle.factor) {}

// Works in two steps, monster first: the health step reads the monster's own fields to find its
// addresses, so it gains most once those have arrived. Prefetching is only a hint and changes no
// result.
void Hit::fetchAhead(const HitMe& monster, Fetch what) {
    switch (what) {
        case Fetch::monster:
            __builtin_prefetch(&monster.mass);
            __builtin_prefetch(&monster.defenses);
            break;
        case Fetch::health:
            __builtin_prefetch(monster.defenses.data());
            // Its state follows the bookkeeping of a component, so it lies in the second line of memory or the first.
            if (const auto* health = static_cast<const char*>(monster.mass.address())) {
                __builtin_prefetch(health);
                __builtin_prefetch(health + cache_line);
            }
            break;
    }
}

float Hit::land() {
    // By index, holding each skill that acts: the experience paid can make the tower rebuild the bundle.
    for (std::size_t i = 0; i < bundle_.stats.size() && !blocked_ && !monster_.amDying(); ++i) {
        if (Get::isGeneric(bundle_.stats[i]->effect_type)) continue;
        const std::shared_ptr<StatBit> skill = bundle_.stats[i];
        skill_level_ = skill->level;
        switch (bundle_.runetype) {
            case RuneType::Sensible: applySensible(*skill); break;
            case RuneType::Airy: applyAiry(*skill); break;
            case RuneType::Vexing: applyVexing(*skill); break;
            case RuneType::Slow:
            case RuneType::Fast: applyNightTower(*skill); break;
            case RuneType::Time: applyTime(*skill); break;
            default: applyPlain(*skill); break;
        }
    }
    return total_;
}

void Hit::applySensible(const StatBit& skill) {
    using enum EffectType;
    // Under this rune, a bundle with a Laser acts through that skill alone.
    if (skill.effect_type != Laser && bundle_.GetStatBit(Laser)) return;
    switch (skill.effect_type) {
        case Laser:
        case Explode_Force: damageUnlessImmune(skill); break;
        case Force: primaryDamage(Force); break;
        // A stun ignores defense and pays a tenth of what StunMe answers: 5 becomes 0.5.
        case Stun: pay(monster_.StunMe(values(skill, 0)) / stun_xp_divisor, Stun); break;
        case Transform:
            if (defense(Transform) < immune) monster_.TransformMe(values(skill, defense(Transform)), factor_);
            break;
        case Speed:
            if (skill.effect_sub_type == EffectSubType::Ultra) meteorSlow(skill);
            break;
        default: break;
    }
}

void Hit::applyAiry(const StatBit& skill) {
    using enum EffectType;
    switch (skill.effect_type) {
        case Weaken: pay(weaken(skill, false), Weaken); break;
        case Speed:
            pay(slow(skill, false), Speed);
            if (skill.effect_sub_type == EffectSubType::Freeze) {
                // A freeze pays twice, once above as Speed and again here as Frost, this time
                // against no defense.
                pay(monster_.SpeedMe(values(skill, 0), EffectSubType::Freeze, false), Frost);
            }
            break;
        case Force: damageUnlessImmune(skill); break;
        case DirectDamage: damage(values(skill, 0), DirectDamage); break;
        case EMP: monster_.EMPMe(values(skill, 0), false); break;
        case Foil:
            if (primary_effect_ == Foil) monster_.EMPMe(values(skill, 0), true);
            break;
        default: break;
    }
}

void Hit::applyVexing(const StatBit& skill) {
    using enum EffectType;
    switch (skill.effect_type) {
        case Focus:
        case VexingForce:
            // A Focus skill acts only in a Focus shot and VexingForce only in the others, so a
            // bundle with one of each deals its primary damage once.
            if ((skill.effect_type == Focus) == (primary_effect_ == Focus)) primaryDamage(VexingForce);
            break;
        // Slows and weakens here join the total without going through pay(), so this class calls
        // no assignXp for them.
        case Speed: total_ += slow(skill, true); break;
        case Weaken: total_ += weaken(skill, true); break;
        case DirectDamage: damage(values(skill, 0), Plague); break;
        case DOT: monster_.DOTMe(values(skill, defense(VexingForce)), firearm_, skill.level); break;
        case Critical: criticalDamage(); break;
        case Teleport:
            if (!blockedBy(defense(Teleport))) pay(monster_.TeleportMe(values(skill, defense(Teleport))), Teleport);
            break;
        case Fear:
            if (defense(Fear) < immune) monster_.FearMe(values(skill, defense(Fear)));
            break;
        default: break;
    }
}

void Hit::applyNightTower(const StatBit& skill) {
    if (skill.effect_type != EffectType::Force) return;
    const float resisted = defense(StaticRune::getPrimaryDamageType(bundle_.runetype));
    if (blockedBy(resisted)) return;
    // An owl shot replaces the bundle's factor: an `owl_factor` of 0.5 gives 1.5, also for the
    // skills that follow.
    if (primary_effect_ == EffectType::Owl && firearm_) factor_ = firearm_->owl_factor + 1;
    damage(values(skill, resisted), EffectType::Force);
}

void Hit::applyTime(const StatBit& skill) {
    // Only an Ultra slow acts here, and it meets the full defense against the rune's primary
    // damage, not the halved Speed defense that slow() uses.
    if (skill.effect_type != EffectType::Speed || skill.effect_sub_type != EffectSubType::Ultra) return;
    const float resisted = defense(StaticRune::getPrimaryDamageType(RuneType::Time));
    if (!blockedBy(resisted))
        pay(monster_.SpeedMe(values(skill, resisted), EffectSubType::Ultra, false), EffectType::Speed);
}

void Hit::applyPlain(const StatBit& skill) {
    if (skill.effect_type == EffectType::Force) damageUnlessImmune(skill);
}

float Hit::defense(EffectType type) const {
    return Get::GetDefense(monster_.defenses, type);
}

HitNumbers Hit::values(const StatBit& skill, float defense) const {
    return skill.getModifiedStats(factor_, defense);
}

bool Hit::blockedBy(float defense) {
    // land() stops at this flag, so an immunity tested here cancels the rest of the bundle,
    // whereas the plain comparisons with `immune` elsewhere skip one skill.
    blocked_ = defense >= immune;
    return blocked_;
}

void Hit::damage(SkillValues values, EffectType credited) {
    // ForceMe's answer serves as the share of the experience pool to pay, and getXp caps it at
    // what is left. Empty values deal no damage.
    if (!values.empty()) pay(monster_.stats.getXp(monster_.ForceMe(values)), credited);
}

void Hit::damageUnlessImmune(const StatBit& skill) {
    const float resisted = defense(EffectType::Force);
    if (resisted < immune) damage(values(skill, resisted), skill.effect_type);
}

void Hit::primaryDamage(EffectType type) {
    if (defense(type) < immune) damage(bundle_.getModifiedPrimaryStats(defense(type)), type);
}

void Hit::criticalDamage() {
    const float force = firearm_ && firearm_->critical ? firearm_->critical->getCriticalForce() : 0;
    if (force <= 0) return;
    // Credited to the skill itself, whatever the shot stands for.
    const EffectType shot = std::exchange(primary_effect_, EffectType::Critical);
    // Force wears the defense down: 0.6 with a force of 1 counts as 0.3. Even immunity becomes
    // 0.5, so there is no immune check.
    damage(bundle_.getModifiedPrimaryStats(defense(EffectType::VexingForce) / (force + 1)), EffectType::Critical);
    // Put back because later skills of the bundle compare and report it.
    primary_effect_ = shot;
}

float Hit::slow(const StatBit& skill, bool special) {
    // A defense of 0.8 counts as 0.4, and full immunity as 0.5, so it still lets slows through.
    const float resisted = defense(EffectType::Speed) * slow_piercing;
    return resisted < immune ? monster_.SpeedMe(values(skill, resisted), skill.effect_sub_type, special) : 0;
}

float Hit::weaken(const StatBit& skill, bool special) {
    // Only a weaken without a sub type meets the defense; for the others it counts as 0.
    const float resisted = skill.effect_sub_type == EffectSubType::Null ? defense(EffectType::Weaken) : 0;
    return resisted < immune ? monster_.WeakenMe(values(skill, resisted), special) : 0;
}

void Hit::meteorSlow(const StatBit& skill) {
    const float xp = monster_.SpeedMe(values(skill, 0), EffectSubType::Ultra, false);
    pay(xp, EffectType::Meteor);
    // With 10 experience and a rune of level 2, the total gains another 10 beyond what pay()
    // credited.
    if (firearm_ && firearm_->toy) total_ += xp * 0.5f * static_cast<float>(firearm_->toy->rune->level);
}

void Hit::pay(float xp, EffectType credited) {
    monster_.assignXp(xp, firearm_, primary_effect_, credited, primary_level_, skill_level_);
    total_ += xp;
}

}  // namespace ombrevale
