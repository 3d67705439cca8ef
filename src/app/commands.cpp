#include "app/commands.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "app/check.h"
#include "devtools/autoplay/autoplay.h"
#include "devtools/balancing/wave_report.h"
#include "platform/core/log.h"
#include "platform/engine.h"

namespace ombrevale {
namespace {

int check(Engine& /*engine*/) {
    checkData();
    if (Log::faultCount() == 0) {
        fmt::print("All data is sound.\n");
        return 0;
    }
    fmt::print(stderr, "Found {} faults; each is named above.\n", Log::faultCount());
    return 1;
}

int conclude(const RunReport& report) {
    fmt::print("{}\n", report.toJsonLine());
    return report.exitStatus();
}

void addLevelOptions(CLI::App& tool, int& level, Difficulty& difficulty) {
    const auto read_difficulty = [&difficulty](const std::string& name) {
        difficulty = *enumFromName<Difficulty>(name);
    };
    tool.add_option("--level", level, "The level, counting from 0")->option_text("N")->required();
    tool.add_option_function<std::string>("--difficulty", read_difficulty, "Normal (the default), Hard or Insane")
        ->option_text("D")
        ->transform(CLI::IsMember({"Normal", "Hard", "Insane"}, CLI::ignore_case));
}

void addAutoplay(CLI::App& app, Command& command) {
    const auto autoplay = std::make_shared<Autoplay>();
    CLI::App& tool = *app.add_subcommand("autoplay", "Let a scripted player play a level");
    addLevelOptions(tool, autoplay->level, autoplay->difficulty);
    tool.add_option("--script", autoplay->scripts, "Instead of the level's own; several run as a batch")
        ->option_text("FILE|none")
        ->allow_extra_args(false);
    tool.callback(
        [autoplay, &command] { command = [autoplay](Engine& engine) { return conclude(autoplay->run(engine)); }; });
}

void addWaves(CLI::App& app, EngineOptions& options, Command& command) {
    const auto report = std::make_shared<WaveReport>();
    CLI::App& tool = *app.add_subcommand("waves", "Print the statistics of a level's waves");
    addLevelOptions(tool, report->level, report->difficulty);
    tool.callback([report, &options, &command] {
        options.headless = true;
        command = [report](Engine& /*engine*/) {
            fmt::print("{}", report->compose());
            return Log::faultCount() == 0 ? 0 : 1;
        };
    });
}

}  // namespace

void addCommands(CLI::App& app, EngineOptions& options, Command& command) {
    app.add_subcommand("check", "Load and verify all data")->callback([&] {
        options.headless = true;
        command = check;
    });
    addAutoplay(app, command);
    addWaves(app, options, command);
}

}  // namespace ombrevale
