#pragma once

#include "platform/data/enums.h"

namespace ombrevale {

/// What the game as a whole is showing or doing.
enum class GameState : int {
    InGame = 0,
    Inventory = 1,
    Won = 2,
    Lost = 3,
    MainMenu = 4,
    Null = 5,
    WonGame = 6,
    Loading = 7,
    LevelList = 8,
    LoadingWave = 9,
    Settings = 10,
    Quit = 11,
    Empty = 12,
};
BOOST_DESCRIBE_ENUM(GameState, InGame, Inventory, Won, Lost, MainMenu, Null, WonGame, Loading, LevelList, LoadingWave,
                    Settings, Quit, Empty)

}  // namespace ombrevale
