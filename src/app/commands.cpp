/*
 * Adds the developer subcommands to the parser and turns the one that is parsed into a Command.
 * Parsing runs no tool: a callback only stores a closure in `command`, which the caller invokes
 * once the engine has started. Options write straight into request objects on the heap, which the
 * closures share, so the values are still there when the tool runs.
 */
#include "app/commands.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "app/check.h"
#include "devtools/autoplay/autoplay.h"
#include "devtools/balancing/wave_report.h"
#include "devtools/bench/bench_run.h"
#include "devtools/replay/replay.h"
#include "platform/core/log.h"
#include "platform/engine.h"
#include "saves/save_game.h"

namespace ombrevale {
namespace {

int check(Engine& /*engine*/) {
    // Has to come before the counts below are read, since loading the data is what brings its
    // faults to light.
    checkData();
    // The data may be sound while the folder is not: the game could keep nothing in it.
    if (SaveGame::failedSaves() > 0) {
        fmt::print(stderr, "Could not save {}. Give --data-dir a folder that can be written in.\n",
                   SaveGame::lastFailure());
        return 1;
    }
    if (Log::faultCount() == 0) {
        fmt::print("All data is sound.\n");
        return 0;
    }
    fmt::print(stderr, "Found {} faults; each is named above.\n", Log::faultCount());
    return 1;
}

int conclude(const RunReport& report) {
    // Nothing is put between the two parts, so a comparison that is not empty must end in its own
    // newline to leave the JSON on a line by itself.
    fmt::print("{}{}\n", report.comparison, report.toJsonLine());
    return report.exitStatus();
}

void addLevelOptions(CLI::App& tool, int& level, Difficulty& difficulty) {
    const auto read_difficulty = [&difficulty](const std::string& name) {
        // The dereference relies on the transform below, which runs before this callback and lets
        // through only the three listed names in their listed spelling: `hard` arrives here as
        // `Hard`.
        difficulty = *enumFromName<Difficulty>(name);
    };
    tool.add_option("--level", level, "The level, counting from 0")->option_text("N")->required();
    tool.add_option_function<std::string>("--difficulty", read_difficulty, "Normal (the default), Hard or Insane")
        ->option_text("D")
        ->transform(CLI::IsMember({"Normal", "Hard", "Insane"}, CLI::ignore_case));
}

/// Makes `tool` play a level by the request that is answered, which the caller binds to the tool's options.
template <class Request>
Request& playsALevel(CLI::App& tool, Command& command) {
    // Shared, because the options fill the request during parsing and the command reads it after
    // this function has returned. The reference that is answered stays valid while the tool holds
    // its callback.
    const auto request = std::make_shared<Request>();
    tool.callback(
        [request, &command] { command = [request](Engine& engine) { return conclude(request->run(engine)); }; });
    return *request;
}

void addAutoplay(CLI::App& app, Command& command) {
    CLI::App& tool = *app.add_subcommand("autoplay", "Let a scripted player play a level");
    auto& autoplay = playsALevel<Autoplay>(tool, command);
    addLevelOptions(tool, autoplay.level, autoplay.difficulty);
    // With extra arguments off, one --script takes one value, so a batch repeats the option:
    // `--script a --script b`.
    tool.add_option("--script", autoplay.scripts, "Instead of the level's own; several run as a batch")
        ->option_text("FILE|none")
        ->allow_extra_args(false);
}

void addReplay(CLI::App& app, Command& command) {
    CLI::App& tool = *app.add_subcommand("replay", "Replay a level from an analytics file");
    auto& replay = playsALevel<Replay>(tool, command);
    // An empty message means acceptance, so an empty FILE is refused during parsing, before an
    // engine is made.
    tool.add_option("FILE", replay.file, "Such as analytics.csv in the game's data folder")
        ->required()
        ->check(CLI::Validator(
            [](const std::string& file) { return file.empty() ? "give the analytics file to replay" : ""; }, ""));
    tool.add_option("--run", replay.play_through, "Which of its play-throughs, counting from 0 (the last)")
        ->option_text("N");
}

void addLineUp(CLI::App& app, Command& command) {
    CLI::App& tool = *app.add_subcommand("lineup", "Compare a line-up of towers on the test bench");
    tool.add_option("NAME", playsALevel<BenchRun>(tool, command).line_up, "Such as RapidFire or Laser")->required();
}

void addWaves(CLI::App& app, EngineOptions& options, Command& command) {
    const auto report = std::make_shared<WaveReport>();
    CLI::App& tool = *app.add_subcommand("waves", "Print the statistics of a level's waves");
    addLevelOptions(tool, report->level, report->difficulty);
    tool.callback([report, &options, &command] {
        // Set while parsing, because the engine is built from the options before the command runs;
        // inside the command it would come too late.
        options.headless = true;
        command = [report](Engine& /*engine*/) {
            fmt::print("{}", report->compose());
            return Log::faultCount() == 0 ? 0 : 1;
        };
    });
}

}  // namespace

void addCommands(CLI::App& app, EngineOptions& options, Command& command) {
    // The callback outlives this function, but its references are to the caller's objects, which
    // must last until parsing ends.
    app.add_subcommand("check", "Load and verify all data")->callback([&] {
        options.headless = true;
        command = check;
    });
    addAutoplay(app, command);
    addReplay(app, command);
    addLineUp(app, command);
    addWaves(app, options, command);
}

}  // namespace ombrevale
