/*
 * Turns a raw value and its unit into what the player reads. One table gives each unit its
 * conversion, its caption and two suffixes, and the methods look their unit up there. Both text
 * forms take their number from `toFloat`, so they agree on the value and differ only in what
 * surrounds it. The raw `num` stays as it is.
 */
#include "stats/my_float.h"

#include <algorithm>

#include "flow/util/get.h"
#include "platform/core/numbers.h"
#include "platform/data/terms.h"
#include "screens/texts/script_localization.h"

namespace ombrevale {

namespace {

// Names the conversion that `toFloat` applies; `Zero` serves units that have no row in the table.
enum class Shown { Raw, Whole, Tenths, DamagePoints, TimesTen, Zero };

struct UnitStyle {
    LabelUnit unit;
    Shown shown;
    Term caption;
    Term suffix;
    Term compact_suffix;
    // When false, `toString` gives an empty text, without even the number. The caption and the
    // compact form still work.
    bool in_sentences = true;
};

UnitStyle styleOf(LabelUnit unit) {
    using namespace ScriptLocalization;
    using enum LabelUnit;
    constexpr Term none{};
    // Borrowed from the minimum damage term for the other percentages too, so a change to that
    // text shows in all rows that use it.
    constexpr Term percent = MinDamage___String;
    // The distance suffix also ends compact durations, so its text must suit both.
    constexpr Term short_time = Distance___String;
    // clang-format off
    static constexpr UnitStyle styles[] = {
        // unit            shown                caption                   suffix                    compact suffix
        {Null,             Shown::Raw,          none,                     none,                     none},
        {Percent,          Shown::Whole,        Effect___Label,           percent,                  percent},
        {Duration,         Shown::Tenths,       Duration___Label,         Duration___String,        short_time},
        {LabelUnit::Damage, Shown::DamagePoints, Damage___Label,          Damage___String,          none},
        {Distance,         Shown::TimesTen,     Distance___Label,         Distance___String,        none},
        {Bullets,          Shown::Whole,        Bullets___Label,          none,                     none},
        {DPS,              Shown::DamagePoints, DamagePerSecond___Label,  DamagePerSecond___String, none},
        {Recharge,         Shown::Tenths,       Recharge___Label,         Duration___String,        short_time},
        {Victims,          Shown::Whole,        Victims___Label,          none,                     none, false},
        {DamagePercent,    Shown::Whole,        DamagePercent___Label,    none,                     percent, false},
        {Regen,            Shown::Tenths,       Regeneration___Label,     Duration___String,        short_time},
        {MaxDamage,        Shown::Whole,        MaxDamage___Label,        percent,                  percent},
        {MinDamage,        Shown::Whole,        MinDamage___Label,        percent,                  percent},
        {PercentTransform, Shown::Whole,        PercentTransform___Label, percent,                  percent},
        {PercentHP,        Shown::Whole,        PercentHP___Label,        percent,                  percent},
        {MaxTotems,        Shown::Whole,        MaxTotems___Label,        none,                     none},
        {Totems,           Shown::Whole,        Totems___Label,           none,                     none},
    };
    // clang-format on
    const auto* style = std::ranges::find(styles, unit, &UnitStyle::unit);
    // A unit without a row shows as 0 in the compact form and as nothing in a sentence, instead of
    // failing.
    return style != std::end(styles) ? *style : UnitStyle{unit, Shown::Zero, none, none, none, false};
}

}  // namespace

float MyFloat::toFloat() const {
    switch (styleOf(type).shown) {
        case Shown::Raw: return num;
        case Shown::Whole: return roundEven(num);
        case Shown::Tenths: return Get::Round(num, 0);
        // Damage is shown relative to the game's scale: if `damage_scale` were 50, a raw 3 would
        // show as 6.
        case Shown::DamagePoints: return roundEven(num * 100 / Get::damage_scale);
        // A raw distance of 1.23 becomes 12.3 and shows as 12.
        case Shown::TimesTen: return roundEven(num * 10);
        case Shown::Zero: break;
    }
    return 0;
}

std::string MyFloat::toString() const {
    const UnitStyle style = styleOf(type);
    // An empty result means that the unit has no sentence form, not that the value is zero. For 3
    // victims this is empty, while `toCompactString` still gives the number.
    return style.in_sentences ? Terms::number(toFloat()) + style.suffix() : std::string();
}

std::string MyFloat::toCompactString() const {
    return Terms::number(toFloat()) + styleOf(type).compact_suffix();
}

std::string MyFloat::getLabelTypeString() const {
    return styleOf(type).caption();
}

}  // namespace ombrevale
