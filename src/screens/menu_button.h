/*
 * Numbers the menu commands explicitly and describes them to Boost.Describe, so that code can go
 * through them and match them with their names.
 */
#pragma once

#include "platform/data/enums.h"

namespace ombrevale {

/// The command of a menu button.
enum class MenuButton : int {
    Start = 0,
    Continue = 1,
    Settings = 2,
    Inventory = 3,
    Quit = 4,
    ToMainMenu = 5,
    LoadSnapshot = 6,
    LoadStartLevelSnapshot = 7,
    ToMap = 8,
    LoadLatestGame = 9,
    Rewards = 10,
    Play = 11,
    GoBack1 = 12,
    GoBack2 = 13,
    Marketplace = 14,
    SaveGamePanel = 15,
    QuitCorner = 16,
    DeleteGame = 17,
};
// An enumerator missing from this list still compiles, but reflection does not see it.
BOOST_DESCRIBE_ENUM(MenuButton, Start, Continue, Settings, Inventory, Quit, ToMainMenu, LoadSnapshot,
                    LoadStartLevelSnapshot, ToMap, LoadLatestGame, Rewards, Play, GoBack1, GoBack2, Marketplace,
                    SaveGamePanel, QuitCorner, DeleteGame)

}  // namespace ombrevale
