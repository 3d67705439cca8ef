#pragma once

#include <string>

#include "platform/engine.h"

namespace ombrevale {

/// The folder that holds the running program.
std::string programFolder();

/// The game's name, version and folders: its assets, installed or in the source tree, and the user's data folder,
/// which is empty for an account without a home.
EngineOptions defaultOptions();

}  // namespace ombrevale
