#pragma once

#include <functional>

namespace CLI {
class App;
}

namespace ombrevale {

class Engine;
struct EngineOptions;

/// What runs once the game has started; it answers the exit status.
using Command = std::function<int(Engine&)>;

/// Adds the developer commands. Parsing one of them puts it into `command`.
void addCommands(CLI::App& app, EngineOptions& options, Command& command);

}  // namespace ombrevale
