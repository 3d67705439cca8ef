#include "controls/build/tower_summary.h"

#include <memory>

#include "flow/central.h"
#include "flow/util/get.h"
#include "platform/core/strings.h"
#include "screens/texts/figure_table.h"
#include "stats/my_float.h"
#include "stats/runes/rune.h"
#include "stats/runes/static_rune.h"
#include "stats/skills/stat_bit.h"

namespace ombrevale {

namespace {

/// The figures that a tower of the kind would start with on such an island now: its rune is made as the tower makes
/// its own, so that the menu and the tower's panel give the same numbers.
float startingValue(const Rune& rune, EffectType effect) {
    const auto skill = rune.getStat(effect);
    return skill ? skill->get() : 0;
}

std::string statLine(const MyFloat& stat) {
    return Get::Padded(stat.getLabelTypeString(), 10, false) + "     " + Get::Padded(stat.toCompactString(), 5, true);
}

std::string summaryBody(RuneType rune_type, ToyType toy_type, IslandType island_type) {
    const auto hero = toy_type == ToyType::Hero ? Central::Instance->getHeroRune(rune_type) : nullptr;
    if (hero) return std::string{trimmed(StaticRune::getHeroSuperShortDescription(*hero))};

    switch (rune_type) {
        case RuneType::Airy:
        case RuneType::Time:
        case RuneType::Modulator:
        case RuneType::SensibleCity: return StaticRune::getPhraseDescription(rune_type);
        default: break;
    }
    const auto rune = std::make_shared<Rune>();
    rune->distance_bonus = StaticRune::GetDistanceBonus(island_type);
    rune->initStats(rune_type, 0, toy_type);

    const EffectType attack = rune_type == RuneType::Vexing ? EffectType::VexingForce : EffectType::Force;
    const MyFloat damage{startingValue(*rune, attack), LabelName::SkillStrength, LabelUnit::Damage};
    const MyFloat recharge{startingValue(*rune, EffectType::ReloadTime), LabelName::TimeRemaining, LabelUnit::Recharge};
    return statLine(damage) + "\n" + statLine(recharge);
}

}  // namespace

std::string towerSummary(RuneType rune_type, ToyType toy_type, IslandType island_type) {
    const std::string title = "<b><size=120%>" + StaticRune::getProperName(rune_type, toy_type) + "</size></b>";
    return asFigureTable(title + "\n\n" + summaryBody(rune_type, toy_type, island_type));
}

}  // namespace ombrevale
