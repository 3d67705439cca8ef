// The texts of single skills: their summaries and their value lines.

#include <fmt/core.h>

#include <algorithm>

#include "flow/util/get.h"
#include "flow/util/show.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/core/strings.h"
#include "screens/texts/script_localization.h"
#include "stats/runes/rune.h"
#include "stats/skills/stat_bit.h"
#include "stats/skills/stat_sum.h"
#include "stats/skills/static_stat.h"

namespace ombrevale {

namespace {

namespace Words = ScriptLocalization;
using Details = std::vector<MyFloat>;
using E = EffectType;

constexpr int line_width = 32;
constexpr int line_width_with_preview = 28;

struct SkillText {
    EffectType type;
    Term summary;                    ///< Without one, the skill is summed up by its value lines.
    std::vector<std::size_t> shown;  ///< The entries of the detail vector that get a line.
    Term description{};              ///< Only skills that are cast have one; their summaries quote their values.
};

const SkillText& textOf(EffectType type) {
    // clang-format off
    static const SkillText texts[] = {
        {E::Range,       Words::Range___Compact,       {0}},
        {E::Laser,       Words::Laser___Compact,       {0}},
        {E::Sparkles,    Words::Sparkles___Compact,    {0, 1, 2}},
        {E::Diffuse,     Words::Diffuse___Compact,     {2, 3, 4}},
        {E::Transform,   Words::Transform___Compact,   {0, 1, 2}},
        {E::Calamity,    Words::Calamity___Compact,    {0, 3}},
        {E::Swarm,       Words::Swarm___Compact,       {0}},
        {E::Weaken,      Words::Weaken___Compact,      {0, 1}},
        {E::Foil,        Words::Foil___Compact,        {1, 3}},
        {E::WishCatcher, Words::WishCatcher___Compact, {0, 1}},
        {E::Focus,       Words::Focus___Compact,       {1, 2}},
        {E::Fear,        Words::Fear___Compact,        {0}},
        {E::Critical,    Words::Critical___Compact,    {0, 1, 2}},
        {E::RapidFire,   Words::Rapid_Fire___Compact,  {0, 3, 5}},
        {E::DOT,         Words::DOT___Compact,         {0, 1}},
        {E::Owl,         Words::Owl___Compact,         {0}},
        {E::AirAttack,   Words::AirAttack___Compact,   {0, 1, 2, 3}, Words::AirAttack___Description},
        {E::Meteor,      Words::Meteor___Compact,      {0, 3, 4},    Words::Meteor___Description},
        {E::Frost,       Words::Frost___Compact,       {1, 2, 4, 5}, Words::Frost___Description},
        {E::EMP,         Words::EMP___Compact,         {1, 2, 3},    Words::EMP___Description},
        {E::Teleport,    Words::Teleport___Compact,    {1, 2, 3},    Words::Teleport___Description},
        {E::Plague,      Words::Plague___Compact,      {4, 0, 1, 2}, Words::Plague___Description},
        {E::Bees,        Words::Bees___Compact,        {0, 1, 2, 3}, Words::Bees___Description},
        {E::Renew,       {},                          {0},          Words::Renew___Description},
        {E::Architect,   {},                          {0},          Words::Architect___Description},
    };
    // clang-format on
    static const SkillText plain{E::Null, {}, {0}};
    const auto* text = std::ranges::find(texts, type, &SkillText::type);
    return text != std::end(texts) ? *text : plain;
}

/// The detail vector in the player's terms: totals become rates, and factors become the damage they lead to.
Details shownDetails(const StatBit& skill, int lvl_increase) {
    constexpr float primary_without_rune = 99;
    const auto rune = skill.rune.lock();
    const auto bundle = rune ? rune->stat_sum : nullptr;
    const auto reload = [&] {
        return bundle ? bundle->getReloadTime() : StaticStat::getBaseFactor(skill.rune_type, E::ReloadTime, false);
    };

    Details details = skill.getDetailStats(lvl_increase);
    const auto at = [&](std::size_t index) -> float& { return details[index].num; };
    switch (skill.effect_type) {
        case E::Range:
            // A shot that a Vexing tower has learnt reaches further than its range alone, and the card tells how far
            // the tower reaches.
            if (const auto own = bundle ? bundle->GetStatBit(E::Range) : nullptr)
                at(0) += bundle->getRange() - own->get();
            break;
        case E::RapidFire:
            at(5) *= bundle ? bundle->getPrimary() : primary_without_rune;
            details[5].type = LabelUnit::Damage;
            break;
        case E::Laser: at(0) = at(0) * Get::laser_damage_factor / Get::laser_damage_frequency; break;
        case E::DOT: at(0) = -at(0) / at(1); break;
        case E::WishCatcher:
        case E::Foil: at(0) = 100 - at(0); break;
        case E::Renew: at(0) = roundEven(at(1) / at(0)); break;
        case E::Calamity:
        case E::Swarm: at(0) /= at(3) * at(1); break;
        case E::AirAttack: at(0) /= at(1) * at(4); break;
        case E::Frost:
            at(0) = at(0) * Get::lava_damage_frequency / (at(2) * at(5));
            at(1) /= at(2) * at(5);
            break;
        case E::Plague:
            at(1) *= 100;
            at(2) *= 100;
            break;
        case E::Diffuse:
            at(2) = at(5) * at(2) / (at(1) * at(0));
            at(3) = at(3) * at(5) * skill.multiplier;
            at(4) += reload();
            break;
        case E::Critical:
            // A critical of force f divides the defense by f + 1; the player is told the share that it ignores.
            at(0) = 100 * at(0) / (at(0) + 1);
            at(1) = 100 * at(1) / (at(1) + 1);
            at(2) = std::min(100 * at(2), 100.0f);
            details[2].type = LabelUnit::PercentTransform;  // The unit that is captioned as a chance.
            break;
        case E::Focus: at(2) += reload(); break;
        case E::Meteor: at(0) /= at(4); break;
        default: break;
    }
    // A cast waits for its skill's recharge time, so that is the wait the player is told. The table's own recharge
    // entry takes a further share off at each level, and no cast reads it.
    if (Get::isSpecial(skill.effect_type)) {
        for (MyFloat& entry : details) {
            if (entry.label != LabelName::TimeRemaining || entry.type != LabelUnit::Recharge) continue;
            entry.num = lvl_increase == 0 ? skill.recharge_time : skill.getRechargeTime(lvl_increase);
        }
    }
    return details;
}

Details pick(const Details& details, const std::vector<std::size_t>& indices) {
    Details picked;
    for (const std::size_t index : indices) {
        if (index < details.size()) picked.push_back(details[index]);
    }
    return picked;
}

std::string valueLine(const MyFloat& entry, int width) {
    const std::string label = entry.getLabelTypeString();
    const std::string value = entry.toCompactString();
    return Get::Padded(label, width - characterCount(label) - characterCount(value), false) + value;
}

}  // namespace

std::string StaticStat::getSkillDescription(EffectType type) {
    const Term description = textOf(type).description;
    return description.key.empty() ? std::string() : description() + "\n\n";
}

std::string StatBit::getCompactDescription(LabelName name, int lvl_increase) const {
    const bool wants_summary = name == LabelName::Null;
    const bool previews = lvl_increase >= 1;
    if (!active && !previews && (!wants_summary || Get::isSpecial(effect_type))) {
        Log::error(
            fmt::format("Getting Compact description for an inactive skill {}, level 0\n", enumName(effect_type)));
        return {};
    }

    // An unlearned skill has no present values, so its preview takes their place.
    const Details current = shownDetails(*this, active ? 0 : std::max(lvl_increase, 1));
    const Details next = active && previews ? shownDetails(*this, lvl_increase) : Details();

    const SkillText& text = textOf(effect_type);
    if (wants_summary && effect_type == E::Speed) return "Slow them down. THIS IS NEVER USED.";
    if (wants_summary && !text.summary.key.empty()) {
        return text.description.key.empty() ? text.summary() : FixText(current, text.summary());
    }

    std::vector<std::size_t> shown = text.shown;
    if (effect_type == E::RapidFire && !next.empty()) shown = {0, 5};  // Its period is the same at every level.
    return StaticStat::getSkillDescription(effect_type) + addLabelText(pick(current, shown), pick(next, shown));
}

std::string StatBit::addLabelText(std::vector<MyFloat> current, std::vector<MyFloat> next) const {
    if (level == Get::MaxLvl(effect_type)) next.clear();
    std::ranges::stable_sort(current, {}, &MyFloat::type);
    std::ranges::stable_sort(next, {}, &MyFloat::type);

    std::string lines;
    for (std::size_t i = 0; i < current.size(); ++i) {
        if (i < next.size()) {
            lines += valueLine(current[i], line_width_with_preview) + " -> " + next[i].toCompactString() + "\n";
        } else {
            lines += valueLine(current[i], line_width) + "\n";
        }
    }
    return next.empty() || lines.empty() ? lines : Words::Next_Level() + "\n " + lines;
}

std::string StatBit::FixText(const std::vector<MyFloat>& stats, const std::string& text) {
    std::vector<std::string> values(stats.size());
    std::ranges::transform(stats, values.begin(), &MyFloat::toString);
    return Show::FixText(text, values);
}

}  // namespace ombrevale
