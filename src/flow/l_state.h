#pragma once

#include "platform/data/enums.h"

namespace ombrevale {

/// Where the level in play stands in its cycle of waves.
enum class LState : int {
    WaveButton = 0,  ///< The level has just begun; the wave button is about to show.
    WaveStarted = 1,
    WaveEnded = 2,
    WaitingToStartNextWave = 3,
    Lost = 4,
    Won = 5,
    OnLastWavelet = 6,
};
BOOST_DESCRIBE_ENUM(LState, WaveButton, WaveStarted, WaveEnded, WaitingToStartNextWave, Lost, Won, OnLastWavelet)

}  // namespace ombrevale
