/*
 * Sizes, places and hides the range circle. takeSignal fetches the main circle from the Zoo on
 * first need and keeps it in signal; InitSignal attaches a circle to an island, scales it and
 * shows it. The getSignalSize overloads work from a toy's kind, so a circle can be sized before
 * the tower stands.
 */
#include "screens/selection/monitor.h"

#include "flow/central.h"
#include "flow/zoo.h"
#include "screens/selection/range_indicator.h"
#include "stats/runes/rune.h"
#include "stats/runes/static_rune.h"
#include "stats/skills/static_stat.h"
#include "stats/unit_stats.h"
#include "towers/island_button.h"
#include "towers/toy.h"

namespace ombrevale {

void Monitor::takeSignal(bool active) {
    // The active argument counts only when the circle is first taken; later calls keep the one
    // already held.
    if (!signal) signal = Zoo::Instance->take<Range_Indicator>("GUI/range_sphere", active);
}

void Monitor::SetMainSignal(bool set) {
    if (set) takeSignal(true);
    if (signal) signal->Set(set, false);
}

void Monitor::InitSignal(Ref<Range_Indicator> my_signal, Island_Button& island, float size, bool main) {
    // my_signal is the caller's copy of the Ref, made before the circle was fetched, so it must be
    // read from signal again.
    if (main && !my_signal) {
        takeSignal(false);
        my_signal = signal;
    }
    if (!my_signal) return;

    Object& circle = my_signal->object();
    circle.setActive(true);
    circle.setParent(&island.object());
    circle.setPosition(island.position());
    SetSignalSize(*my_signal, size);
    // Over a tower on a temporary island the circle pulses and then hides itself; elsewhere it
    // stays until it is switched off.
    my_signal->Set(true, island.island_type == IslandType::Temporary && island.my_toy);
}

void Monitor::InitMainSignal(RuneType runeType, ToyType toyType) {
    const Ref<Island_Button> island = findIsland(island_selected);
    if (runeType == RuneType::Null || toyType == ToyType::Null || !island) {
        SetMainSignal(false);
        return;
    }
    // A hero with stats of its own gives half their range; without them the size comes from the
    // base figures.
    const auto hero = toyType == ToyType::Hero ? Central::Instance->getHeroStats(runeType) : nullptr;
    InitSignal(signal, *island, hero ? hero->getRange() / 2 : getSignalSize(runeType, toyType), true);
}

float Monitor::getSignalSize(const std::string& selected) {
    return _getSignalSize(Central::Instance->getToy(selected).get());
}

float Monitor::getSignalSize(RuneType runeType, ToyType toyType) {
    return _getSignalSize(Central::Instance->getToy(runeType, toyType).get());
}

float Monitor::_getSignalSize(const unitStats* kind) {
    // A size of 0 stands for no circle: PlaceStuff calls InitSignal only for sizes above 0.
    if (!kind) return 0;
    const auto [rune_type, toy_type] = kind->toy_id;
    if (rune_type == RuneType::SensibleCity || rune_type == RuneType::Modulator) return 0;

    const float range = StaticStat::getBaseFactor(rune_type, EffectType::Range, toy_type == ToyType::Hero);
    // The distance bonus applies to temporary toys alone and enters the range before it is halved.
    const float bonus = toy_type == ToyType::Temporary ? StaticRune::GetDistanceBonus(IslandType::Temporary) : 0;
    return StaticRune::time_bonus_aff(range, EffectType::Range, rune_type, toy_type, bonus) / 2;
}

void Monitor::SetSignalSize(Range_Indicator& my_signal, float size) {
    Object& circle = my_signal.object();
    circle.setLocalScale({size, size, circle.localScale().z});
}

void Monitor::SetSignalSize(float size) {
    if (signal) SetSignalSize(*signal, size);
}

}  // namespace ombrevale
