/*
 * Lists the conditions a trigger can carry and describes them to Boost, which gives code their
 * names at run time.
 */
#pragma once

#include "platform/data/enums.h"

namespace ombrevale {

/// What a scripted event waits for. `RegularTrigger` and `RewardTrigger` each support some of them.
enum class Condition : int {
    // Values count up from 0 here, so a zero-initialised Condition is TIME and not Null, which is
    // 21.
    TIME,
    Click,
    Selected,
    PlacedToy,
    WaveStarted,
    WaveEnded,
    GotWish,
    TIMEInterval,
    ClickedOnToy,
    GameTimeReached,
    CanUpgrade,
    Lavaburn,
    OnLastWavelet,
    LevelWon,
    WishAppears,
    LevelWonOrLost,
    WishUsed,
    TowerSold,
    UpgradeSkill,
    Killer,
    MaxLvlReached,
    Null,
    HaveCity,
    Resume,
    PathUsed,
    SelectSSkill,
    AddSSkill,
    UpcomingPathUsed,
    LowAmmo,
    WisdomRuneSelected,
};
// An enumerator added above but not here still compiles, yet the description lacks it.
BOOST_DESCRIBE_ENUM(Condition, TIME, Click, Selected, PlacedToy, WaveStarted, WaveEnded, GotWish, TIMEInterval,
                    ClickedOnToy, GameTimeReached, CanUpgrade, Lavaburn, OnLastWavelet, LevelWon, WishAppears,
                    LevelWonOrLost, WishUsed, TowerSold, UpgradeSkill, Killer, MaxLvlReached, Null, HaveCity, Resume,
                    PathUsed, SelectSSkill, AddSSkill, UpcomingPathUsed, LowAmmo, WisdomRuneSelected)

}  // namespace ombrevale
