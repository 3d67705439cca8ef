// The texts of whole towers: their names, what they do and their current values.

#include <fmt/core.h>

#include <algorithm>

#include "flow/util/show.h"
#include "screens/texts/get_text.h"
#include "screens/texts/script_localization.h"
#include "stats/runes/rune.h"
#include "stats/runes/static_rune.h"
#include "stats/skills/stat_bit.h"
#include "stats/skills/stat_sum.h"

namespace ombrevale::StaticRune {

namespace {

namespace Words = ScriptLocalization;
using E = EffectType;

// The types are searched in place, so a call can name its candidates as a plain braced list.
bool isOneOf(EffectType type, std::initializer_list<EffectType> types) {
    return std::ranges::find(types, type) != types.end();
}

/// A skill that replaces a tower's plain shot, and whose values therefore replace the plain ones.
bool isWeapon(EffectType type) {
    return isOneOf(type, {E::Laser, E::Diffuse, E::Focus, E::RapidFire});
}

bool isPlainDamage(EffectType type) {
    return type == E::Force || type == E::VexingForce;
}

// Decides which skills a card keeps quiet about. In an Airy bundle Force is the one active skill
// to go. Elsewhere the presence of a weapon in the bundle, active or not, lets the plain values
// drop out: plain damage once the bundle's level is above 0, and reload time then too, or at any
// level for a Sensible bundle. With Laser in a Sensible bundle of level 1, Force and ReloadTime
// go, while active Laser and Range stay.
bool isLeftOut(const StatBit& skill, const StatSum& bundle) {
    if (!skill.active) return true;
    if (bundle.runetype == RuneType::Airy) return skill.effect_type == E::Force;
    if (std::ranges::none_of(bundle.stats, [](const auto& other) { return isWeapon(other->effect_type); }))
        return false;
    if (skill.effect_type == E::ReloadTime) return bundle.runetype == RuneType::Sensible || bundle.level > 0;
    return isPlainDamage(skill.effect_type) && bundle.level > 0;
}

// Any label other than Null asks for value lines instead of a summary. Each line ends in a line
// break, so the results can be strung together. Callers ask isLeftOut first, since an inactive
// skill has no present values to show.
std::string valuesOf(const StatBit& skill) {
    return skill.getCompactDescription(LabelName::SkillStrength);
}

/// Where a figure stands on every card of a tower, the build menu's as well as the tower's own: what it does, then
/// how often, then how far. The learnt skills come after them, each under its name.
enum class FigureLine { Effect, Recharge, Reach, LearntSkill };

// Speed shares the first line with damage, so an Airy tower, whose Force is left out, still opens
// with an effect. Whatever is not named here counts as a learnt skill and gets a named paragraph.
FigureLine lineOf(EffectType type) {
    if (isWeapon(type) || isPlainDamage(type) || type == E::Speed) return FigureLine::Effect;
    if (type == E::ReloadTime) return FigureLine::Recharge;
    return type == E::Range ? FigureLine::Reach : FigureLine::LearntSkill;
}

/// The figures that a tower shows, in the order of `FigureLine`.
std::string figuresOf(const StatSum& bundle) {
    std::string text;
    // The outer loop runs over the lines, so the bundle's own order does not decide the card's:
    // skills stored as ReloadTime, Range, Force come out as Force, ReloadTime, Range. Two skills
    // on the same line keep the bundle's order. LearntSkill is missing here because
    // describeDayTower gives those skills paragraphs of their own.
    for (const FigureLine line : {FigureLine::Effect, FigureLine::Recharge, FigureLine::Reach}) {
        for (const auto& skill : bundle.stats) {
            if (lineOf(skill->effect_type) == line && !isLeftOut(*skill, bundle)) text += valuesOf(*skill);
        }
    }
    return text;
}

std::string paragraphOf(const StatBit& skill) {
    const EffectType type = skill.effect_type;
    const std::string name = "\n" + GetText::getName(type);
    // For these skills the name stands alone and has no line break after it, so the break that
    // opens the next paragraph just moves to a new line. After value lines, the same break leaves
    // a blank line.
    const bool name_only =
        isOneOf(type, {E::Sparkles, E::Transform, E::Calamity, E::Swarm, E::Foil, E::Weaken, E::Fear, E::DOT});
    return name_only ? name : name + ":\n" + valuesOf(skill);
}

/// What the tower does: the phrase of its kind, or, once it has learnt a skill that replaces its plain shot, what that
/// skill does instead, since the phrase tells of the plain shot.
std::string leadOf(const StatSum& bundle) {
    // The weapon must be active here, whereas isLeftOut looks just for its presence. If two were
    // active, the first in the bundle would speak for the tower.
    const auto weapon = std::ranges::find_if(
        bundle.stats, [](const auto& skill) { return skill->active && isWeapon(skill->effect_type); });
    if (weapon == bundle.stats.end()) return getPhraseDescription(bundle.runetype);
    return (*weapon)->getCompactDescription(LabelName::Null);
}

std::string describeDayTower(const StatSum& bundle) {
    std::string text = leadOf(bundle) + "\n\n" + figuresOf(bundle);
    for (const auto& skill : bundle.stats) {
        if (lineOf(skill->effect_type) == FigureLine::LearntSkill && !isLeftOut(*skill, bundle))
            text += paragraphOf(*skill);
    }
    return text;
}

// Fills the sentence with two values in a fixed order, the primary one first and the reload time
// second. A skill that the bundle lacks leaves an empty string in its place, so the second value
// does not move up.
std::string describeNightTower(const StatSum& bundle, Term sentence, EffectType primary) {
    const auto firstValue = [&](EffectType type) {
        const auto skill = bundle.GetStatBit(type);
        return skill ? skill->getDetailStats().front().toString() : std::string();
    };
    return Show::FixText(sentence(), {firstValue(primary), firstValue(E::ReloadTime)});
}

}  // namespace

// Sensible, Airy and Vexing runes have one name for heroes and another for all other toys. A kind
// without a case yields a text with both enum names in it, so the gap shows instead of failing.
std::string getProperName(RuneType rune_type, ToyType toy_type) {
    const bool hero = toy_type == ToyType::Hero;
    switch (rune_type) {
        case RuneType::Sensible: return hero ? Words::Sensible_Hero_Name() : Words::Sensible_Tower_Name();
        case RuneType::Airy: return hero ? Words::Airy_Hero() : Words::Airy_Tower();
        case RuneType::Vexing: return hero ? Words::Vexing_Hero() : Words::Vexing_Tower();
        case RuneType::Castle: return Words::Castle();
        case RuneType::Modulator: return Words::Modulator();
        case RuneType::SensibleCity: return Words::Sensible_City_Name();
        case RuneType::Special: return "Special?\?!";
        case RuneType::Slow: return Words::Slow_Tower();
        case RuneType::Fast: return Words::Fast_Tower();
        case RuneType::Time: return Words::Time_Tower();
        default: return fmt::format("{} {} Tower NOT TRANSLATED", enumName(rune_type), enumName(toy_type));
    }
}

std::string getPhraseDescription(RuneType rune_type) {
    switch (rune_type) {
        case RuneType::Sensible: return Words::Sensible_Tower___Description();
        case RuneType::Airy: return Words::Airy_Tower___Description();
        case RuneType::Vexing: return Words::Vexing_Tower___Description();
        case RuneType::Modulator: return Words::Modulator___Description();
        case RuneType::SensibleCity: return Words::Sensible_City___Description();
        case RuneType::Slow: return Words::Slow_Tower___Description();
        case RuneType::Fast: return Words::Fast_Tower___Description();
        case RuneType::Time: return Words::Time_Tower___Description();
        default: return fmt::format("{} NOT TRANSLATED", enumName(rune_type));
    }
}

std::string getPrimaryDescription(const Rune& rune) {
    // Without a bundle the text is empty for every kind, even for the city, whose phrase needs no
    // values.
    if (!rune.stat_sum) return {};
    const StatSum& bundle = *rune.stat_sum;
    switch (rune.runetype) {
        case RuneType::Sensible:
        case RuneType::Airy:
        case RuneType::Vexing: return describeDayTower(bundle);
        case RuneType::SensibleCity: return getPhraseDescription(rune.runetype);
        // The primary skill has to be one that treeOf gives the kind, Force for Slow and Fast and
        // Speed for Time, or the sentence gets an empty value.
        case RuneType::Slow: return describeNightTower(bundle, Words::Slow_Tower___Primary, E::Force);
        case RuneType::Fast: return describeNightTower(bundle, Words::Fast_Tower___Primary, E::Force);
        case RuneType::Time: return describeNightTower(bundle, Words::Time_Tower___Primary, E::Speed);
        default: return {};
    }
}

std::string getFigures(const Rune& rune) {
    return rune.stat_sum ? figuresOf(*rune.stat_sum) : std::string();
}

std::string getHeroSuperShortDescription(const Rune& rune) {
    // These two are answered before the bundle is looked at, so they have a text even while
    // stat_sum is null.
    if (rune.runetype == RuneType::Airy || rune.runetype == RuneType::SensibleCity) {
        return getPhraseDescription(rune.runetype);
    }
    if (!rune.stat_sum || (rune.runetype != RuneType::Sensible && rune.runetype != RuneType::Vexing)) return {};

    std::string text;
    for (const auto& skill : rune.stat_sum->stats) {
        // Reload time and range are passed over. A Vexing hero without a weapon in its bundle
        // shows VexingForce; with an active Focus at bundle level 1 it shows Focus instead.
        const bool deals_damage = isWeapon(skill->effect_type) || isPlainDamage(skill->effect_type);
        if (deals_damage && !isLeftOut(*skill, *rune.stat_sum)) text += valuesOf(*skill);
    }
    return text;
}

}  // namespace ombrevale::StaticRune
