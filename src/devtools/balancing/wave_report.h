#pragma once

#include <string>

#include "flow/difficulty.h"

namespace ombrevale {

/// The `waves` command: the tables of a level's waves and of the monster kinds. It plays nothing and opens no save.
struct WaveReport {
    int level = 0;
    Difficulty difficulty = Difficulty::Normal;

    /// From the title screen. Throws a `DataError` for a bad request or level file.
    std::string compose() const;
};

}  // namespace ombrevale
