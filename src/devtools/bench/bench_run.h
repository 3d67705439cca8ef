#pragma once

#include <string>

#include "devtools/level_run.h"

namespace ombrevale {

/// The `lineup` command: one line-up of the test bench stands through all waves of the test level.
struct BenchRun {
    std::string line_up;

    /// From the title screen; the report carries the comparison lines. Throws a `DataError` for an unknown line-up.
    RunReport run(Engine& engine) const;
};

}  // namespace ombrevale
