/*
 * Builds the modifiers of a level and writes them out as a text key. The shorter constructors
 * delegate to the longest one, which passes both multipliers through `setIntervals`.
 */
#include "content/catalogues/level_mod.h"

#include "platform/core/numbers.h"

namespace ombrevale {

namespace {

float usualTargetLevel(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Hard: return 4;
        case Difficulty::Insane: return 3;
        default: return 5;
    }
}

}  // namespace

// Leaves the pace at 1 and sets the target level to 0, not to the difficulty's usual one.
LevelMod::LevelMod(Difficulty for_difficulty, float xp, float dreams, float wishes, bool remove_caps)
    : LevelMod(for_difficulty, xp, dreams, wishes, remove_caps, 1, 1, 0) {}

// Takes the target from the difficulty: 5, or 4 on Hard and 3 on Insane.
LevelMod::LevelMod(Difficulty for_difficulty, float xp, float dreams, float wishes, bool remove_caps, float lull_mult,
                   float interval_mult)
    : LevelMod(for_difficulty, xp, dreams, wishes, remove_caps, lull_mult, interval_mult,
               usualTargetLevel(for_difficulty)) {}

LevelMod::LevelMod(Difficulty for_difficulty, float xp, float dreams, float wishes, bool remove_caps, float lull_mult,
                   float interval_mult, float target_level)
    : remove_lvl_caps(remove_caps),
      xp_uplift(xp),
      dream_uplift(dreams),
      sensible_wish_uplift(wishes),
      destination_time_based_level(target_level),
      difficulty(for_difficulty) {
    setIntervals(lull_mult, interval_mult);
}

void LevelMod::setIntervals(float lull_mult, float interval_mult) {
    lull_multiplier_unused = lull_mult;
    wave_time_multiplier = interval_mult;
}

std::string LevelMod::ToString() const {
    // Uplifts enter the key only above 0 and multipliers only when they differ from 1, while the
    // target level always closes it. Changing a part's wording or order changes the keys of
    // existing settings.
    std::string key;
    if (xp_uplift > 0) key += "xp_" + toText(xp_uplift) + "|";
    if (dream_uplift > 0) key += "dream_" + toText(dream_uplift) + "|";
    if (lull_multiplier_unused != 1) key += "lull_mult_" + toText(lull_multiplier_unused) + "|";
    if (wave_time_multiplier != 1) key += "interval_mult_" + toText(wave_time_multiplier) + "|";
    if (remove_lvl_caps) key += "nolvlcap|";
    return key + "percent_lvl_xp_per_wave_" + toText(destination_time_based_level);
}

}  // namespace ombrevale
