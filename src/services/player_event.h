/*
 * Numbers the kinds of analytics event and describes them, so that code can turn a member into its
 * name.
 */
#pragma once

#include "platform/data/enums.h"

namespace ombrevale {

/// An analytics event, recorded under the member's name.
enum class PlayerEvent : int {
    Null = 0,
    AmmoRecharge = 1,
    TowerBuilt = 2,
    SpecialSkillUsed = 3,
    UsedInventory = 4,
    SkillUpgrade = 5,
    LoadGame = 6,
    CastleReached = 7,
    FinishedLevel = 8,
    NightTowerHit = 9,
    StartGame = 10,
    StartWaveEarly = 11,
    TimeScaleChange = 12,
    SellTower = 13,
    ResetSkills = 14,
    Error = 15,
    XP = 16,
    WaveTiming = 17,
    MarketPlace = 18,
    Zoo = 19,
    LevelLoadTime = 20,
    RewardAd = 21,
};
// The members are repeated here by hand. An event added to the enum alone still compiles, but a
// lookup through the description does not find its name.
BOOST_DESCRIBE_ENUM(PlayerEvent, Null, AmmoRecharge, TowerBuilt, SpecialSkillUsed, UsedInventory, SkillUpgrade,
                    LoadGame, CastleReached, FinishedLevel, NightTowerHit, StartGame, StartWaveEarly, TimeScaleChange,
                    SellTower, ResetSkills, Error, XP, WaveTiming, MarketPlace, Zoo, LevelLoadTime, RewardAd)

}  // namespace ombrevale
