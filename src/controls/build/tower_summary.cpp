/*
 * Composes a tower kind's text from an enlarged bold name, a blank line and a body, and passes the
 * whole through asFigureTable. The body is a hero's short description, a fixed phrase for four
 * rune types, or the figures of a rune made just for this call.
 */
#include "controls/build/tower_summary.h"

#include <memory>

#include "flow/central.h"
#include "platform/core/strings.h"
#include "screens/texts/figure_table.h"
#include "stats/runes/rune.h"
#include "stats/runes/static_rune.h"

namespace ombrevale {

namespace {

std::string summaryBody(RuneType rune_type, ToyType toy_type, IslandType island_type) {
    // A hero for whom no rune is found falls through to the switch, like other towers.
    const auto hero = toy_type == ToyType::Hero ? Central::Instance->getHeroRune(rune_type) : nullptr;
    if (hero) return std::string{trimmed(StaticRune::getHeroSuperShortDescription(*hero))};

    switch (rune_type) {
        case RuneType::Airy:
        case RuneType::Time:
        case RuneType::Modulator:
        case RuneType::SensibleCity: return StaticRune::getPhraseDescription(rune_type);
        default: break;
    }
    // The rune is made as the tower makes its own, so that the menu and the tower's card give the same lines.
    const auto rune = std::make_shared<Rune>();
    // The island type enters the text only here; hero descriptions and phrases do not depend on
    // it.
    rune->distance_bonus = StaticRune::GetDistanceBonus(island_type);
    rune->initStats(rune_type, 0, toy_type);
    return StaticRune::getFigures(*rune);
}

}  // namespace

std::string towerSummary(RuneType rune_type, ToyType toy_type, IslandType island_type) {
    const std::string title = "<b><size=120%>" + StaticRune::getProperName(rune_type, toy_type) + "</size></b>";
    return asFigureTable(title + "\n\n" + summaryBody(rune_type, toy_type, island_type));
}

}  // namespace ombrevale
