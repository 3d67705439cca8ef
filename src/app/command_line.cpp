#include "app/command_line.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <random>

#include "app/commands.h"
#include "app/components/components.h"
#include "app/folders.h"
#include "app/game.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/core/strings.h"
#include "platform/display/display.h"
#include "platform/display/message_box.h"
#include "platform/system/files.h"
#include "platform/system/stop_signals.h"

namespace ombrevale {
namespace {

constexpr int exit_failure = 1;
constexpr int exit_bad_usage = 2;

/// What ends by itself, for someone with no window to play in, named as the program was started: before it is
/// installed, `ombrevale` alone is found nowhere.
std::string withoutAWindow(const char* program) {
    return fmt::format("{} --headless autoplay --level 0", program && *program ? program : "ombrevale");
}

/// Whether refusals to start are shown on the desktop too: a player who started the game from there, rather than from
/// a terminal, would otherwise see nothing at all. Commands are a developer's, and are read in the terminal.
struct Refusals {
    bool on_the_desktop = false;
    std::string title;
} refusals;

/// Says why the program will not start.
template <class... Args>
void refuse(fmt::format_string<Args...> form, Args&&... arguments) {
    const std::string message = fmt::format(form, std::forward<Args>(arguments)...);
    fmt::print(stderr, "{}", message);
    // A box does not wrap its lines: each sentence gets its own.
    if (refusals.on_the_desktop)
        MessageBox::show(refusals.title, replaceAll(std::string(trimmed(message)), ". ", ".\n"));
}

void readWindowSize(const std::string& text, EngineOptions& options) {
    constexpr int smallest = 180;
    constexpr int largest = 8192;
    const std::vector<std::string> sides = split(text, 'x');
    options.width = parseInt(sides.front()).value_or(0);
    options.height = parseInt(sides.back()).value_or(0);
    if (sides.size() != 2 || options.height < smallest || options.width <= options.height || options.width > largest) {
        throw CLI::ValidationError("--window", "give a size that is wider than high, such as 1280x720");
    }
}

void readSeed(const std::string& text, EngineOptions& options) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, options.seed);
    if (text.empty() || error != std::errc{} || stop != end) {
        throw CLI::ValidationError(
            "--seed", fmt::format("give a whole number from 0 to {}", std::numeric_limits<std::uint64_t>::max()));
    }
}

void useAssets(const std::string& folder, EngineOptions& options) {
    options.assets_folder = folder;
    if (Files::exists(folder + "/generated")) options.generated_folder = folder + "/generated";
}

/// A link on the way to the folder that leads nowhere, as one to a disk that is not mounted does, or else nothing.
std::optional<std::string> danglingLinkIn(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    for (fs::path part = folder; part.has_relative_path(); part = part.parent_path()) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(part, error))) continue;
        if (fs::exists(fs::status(part, error)) || error != std::errc::no_such_file_or_directory) return std::nullopt;
        const std::string link = part == folder ? "it is a link that" : "the link " + part.string();
        return fmt::format("{} leads to {}, which is not there", link, fs::read_symlink(part, error).string());
    }
    return std::nullopt;
}

/// Makes the folder if need be, and answers it without a closing slash, or else says why it cannot be used.
std::optional<std::string> dataFolderFrom(const std::string& given) {
    namespace fs = std::filesystem;
    if (given.empty()) {
        refuse("The data folder may not be empty: give --data-dir a folder to keep the saves in.\n");
        return std::nullopt;
    }
    std::error_code error;
    fs::path folder = fs::absolute(given, error).lexically_normal();
    if (!folder.has_filename() && folder.has_relative_path()) folder = folder.parent_path();
    if (!error) fs::create_directories(folder, error);
    std::error_code unseen;  // A folder that cannot even be looked at has its reason in `error` already.
    const fs::file_status status = fs::status(folder, unseen);
    if (error || !fs::is_directory(status)) {
        const std::optional<std::string> dangling = danglingLinkIn(folder);
        const std::string reason = fs::exists(status) && !fs::is_directory(status) ? "it is not a folder"
                                   : dangling                                      ? *dangling
                                                                                   : error.message();
        refuse("Cannot keep the saves in {}: {}. Give --data-dir a folder that can be written in.\n", folder.string(),
               reason);
        return std::nullopt;
    }
    return folder;
}

void addOptions(CLI::App& app, EngineOptions& options) {
    const auto option = [&](const char* name, const char* value, const char* help, auto read) {
        return app
            .add_option_function<std::string>(
                name, [&options, read](const std::string& text) { read(text, options); }, help)
            ->option_text(value);
    };
    app.set_version_flag("--version", options.title + " " + options.version);
    app.add_option("--data-dir", options.data_folder, "Keep saves here (commands use a temporary folder otherwise)")
        ->option_text("DIR");
    option("--assets", "DIR", "Read the game's data from here", useAssets)->check(CLI::ExistingDirectory);
    option("--window", "WxH", "The window's size (1280x720)", readWindowSize);
    app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    option("--language", "en|pt-BR|ko", "The language (the system's)",
           [](const std::string& code, EngineOptions& chosen) { chosen.language = Terms::languageFromCode(code); })
        ->check(CLI::IsMember({"en", "pt-BR", "ko"}));
    option("--seed", "N", "One seed and one input give one outcome", readSeed);
    app.add_flag("--headless", options.headless,
                 "For a command: no window or sound, and a clock as fast as the machine");
    app.add_flag("--dev", options.developer, "Show the developer controls");
}

int run(EngineOptions options, const Command& command, bool in_temporary_folder, const char* program) {
    options.sound = !options.headless;
    try {
        std::optional<TemporaryFolder> scratch;
        if (in_temporary_folder) options.data_folder = scratch.emplace().path();
        const FolderLock lock(options.data_folder);
        if (lock.state() == FolderLock::State::Taken) {
            refuse(
                "Another copy of the game is using the data folder {}. Close it first, or give --data-dir another "
                "folder.\n",
                options.data_folder);
            return exit_failure;
        }
        if (lock.state() == FolderLock::State::Unusable) {
            refuse("Cannot keep the saves in {}: {}. Give --data-dir a folder that can be written in.\n",
                   options.data_folder, lock.error().message());
            return exit_failure;
        }
        if (lock.state() == FolderLock::State::Unsupported) {
            Log::warning("The data folder " + options.data_folder + " takes no lock: let no other copy use it.");
        }
        // What a crash left half written, which no other copy can be writing now that the lock is ours.
        if (lock.state() == FolderLock::State::Held) lock.folder()->removeDrafts();
        // The game writes in the folder that it locked, wherever that goes.
        options.data_handle = lock.folder();
        Engine engine(options, gameComponents());
        if (!options.headless) {
            guarded("Icon",
                    [&] { engine.display().setIcon(Bitmap::load(options.generated_folder + "/pictures/Icon.png")); });
        }
        return startGame(engine) ? command(engine) : exit_failure;
    } catch (const DisplayError& failure) {
        fmt::print(stderr,
                   "Could not open a window: {}. Run the game on a desktop; without one, `{}` plays the first "
                   "level by itself.\n",
                   failure.what(), withoutAWindow(program));
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
    }
    return exit_failure;
}

int readAndRun(int argc, const char* const* argv) {
    EngineOptions options = defaultOptions();
    Command command = [](Engine& engine) { return engine.run(); };

    CLI::App app("Toy towers defend a castle against the night's monsters. Without a command, plays the game.",
                 "ombrevale");
    app.fallthrough()->require_subcommand(0, 1);
    addOptions(app, options);
    addCommands(app, options, command);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? 0 : exit_bad_usage;
    }

    const char* program = argc > 0 ? argv[0] : nullptr;
    const bool is_tool = !app.get_subcommands().empty();
    // Notes for developers are kept from a player's terminal.
    Log::showOnStandardError(options.developer ? LogLevel::Info : LogLevel::Warning);
    refusals = Refusals{.on_the_desktop = !is_tool, .title = options.title};
    if (!is_tool && options.headless) {
        // A game that nobody sees takes no input, so it would never end.
        fmt::print(stderr, "--headless needs a command, such as `{}`.\n", withoutAWindow(program));
        return exit_bad_usage;
    }
    if (!is_tool && app.count("--seed") == 0) options.seed = std::random_device{}();
    const bool chosen_folder = app.count("--data-dir") > 0;
    const bool in_temporary_folder = is_tool && !chosen_folder;
    if (!in_temporary_folder && !chosen_folder && options.data_folder.empty()) {
        refuse("This account has no home folder to keep the saves in: set HOME, or give --data-dir a folder.\n");
        return exit_failure;
    }
    if (!in_temporary_folder) {
        const std::optional<std::string> folder = dataFolderFrom(options.data_folder);
        if (!folder) return chosen_folder ? exit_bad_usage : exit_failure;
        options.data_folder = *folder;
    }
    return run(options, command, in_temporary_folder, program);
}

/// Output that could not be written, into a full disk or a closed standard output, fails the run: whoever reads it
/// would otherwise take a lost result for a success.
bool outputWritten() {
    errno = 0;
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return true;
    const int error = errno;
    fmt::print(stderr, "Could not write the output: {}. Send it to a file or a pipe that takes it.\n",
               error != 0 ? std::strerror(error) : "a write failed");
    return false;
}

}  // namespace

int runCommandLine(int argc, const char* const* argv) {
    // First, so that the program can clear away what it makes whenever it is stopped.
    StopSignals::catchThem();
    int status = readAndRun(argc, argv);
    if (!outputWritten()) status = exit_failure;
    StopSignals::endByCaughtSignal();
    return status;
}

}  // namespace ombrevale
