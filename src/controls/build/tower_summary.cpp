#include "controls/build/tower_summary.h"

#include "flow/central.h"
#include "flow/util/get.h"
#include "platform/core/strings.h"
#include "screens/texts/figure_table.h"
#include "stats/my_float.h"
#include "stats/runes/static_rune.h"
#include "stats/skills/static_stat.h"

namespace ombrevale {

namespace {

float startingValue(RuneType rune_type, ToyType toy_type, EffectType effect) {
    const float base = StaticStat::getBaseFactor(rune_type, effect, toy_type == ToyType::Hero);
    return StaticRune::time_bonus_aff(base, effect, rune_type, toy_type, 0);
}

std::string statLine(const MyFloat& stat) {
    return Get::Padded(stat.getLabelTypeString(), 10, false) + "     " + Get::Padded(stat.toCompactString(), 5, true);
}

std::string summaryBody(RuneType rune_type, ToyType toy_type) {
    const auto hero = toy_type == ToyType::Hero ? Central::Instance->getHeroRune(rune_type) : nullptr;
    if (hero) return std::string{trimmed(StaticRune::getHeroSuperShortDescription(*hero))};

    switch (rune_type) {
        case RuneType::Airy:
        case RuneType::Time:
        case RuneType::Modulator:
        case RuneType::SensibleCity: return StaticRune::getPhraseDescription(rune_type);
        default: break;
    }
    const EffectType attack = rune_type == RuneType::Vexing ? EffectType::VexingForce : EffectType::Force;
    const MyFloat damage{startingValue(rune_type, toy_type, attack), LabelName::SkillStrength, LabelUnit::Damage};
    const MyFloat recharge{startingValue(rune_type, toy_type, EffectType::ReloadTime), LabelName::TimeRemaining,
                           LabelUnit::Recharge};
    return statLine(damage) + "\n" + statLine(recharge);
}

}  // namespace

std::string towerSummary(RuneType rune_type, ToyType toy_type) {
    const std::string title = "<b><size=120%>" + StaticRune::getProperName(rune_type, toy_type) + "</size></b>";
    return asFigureTable(title + "\n\n" + summaryBody(rune_type, toy_type));
}

}  // namespace ombrevale
