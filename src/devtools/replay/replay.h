#pragma once

#include <optional>
#include <string>

#include "devtools/level_run.h"

namespace ombrevale {

/// The `replay` command: plays a play-through of an analytics file again, to the end of its level.
struct Replay {
    std::string file;
    std::optional<int> play_through;  ///< Counting from 0; by default the file's last.

    /// From the title screen. Throws a `DataError` for a file that cannot be replayed.
    RunReport run(Engine& engine) const;
};

}  // namespace ombrevale
