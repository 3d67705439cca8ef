#include "app/folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace ombrevale {
namespace {

namespace fs = std::filesystem;

/// Empty for an account without a home: the saves are then kept nowhere by themselves, and never in whatever folder
/// the game happened to be started in.
fs::path userDataFolder() {
    // The XDG rules say to ignore a relative path.
    const char* data_home = std::getenv("XDG_DATA_HOME");
    if (data_home && fs::path(data_home).is_absolute()) return data_home;
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        // As a service or a scrubbed environment starts it: the account still has its home.
        const passwd* account = getpwuid(getuid());
        home = account ? account->pw_dir : nullptr;
    }
    if (!home || !*home) return {};
    return fs::path(home) / ".local/share";
}

}  // namespace

std::string programFolder() {
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).parent_path();
}

EngineOptions defaultOptions() {
    const fs::path program = programFolder();
    const fs::path installed = program.parent_path() / "share/ombrevale";
    const bool in_build_tree = fs::exists(program / "generated");

    EngineOptions options;
    options.title = "Ombrevale";
    options.version = OMBREVALE_VERSION;
    options.assets_folder = in_build_tree ? fs::path(OMBREVALE_ASSETS) : installed;
    options.generated_folder = (in_build_tree ? program : installed) / "generated";
    const fs::path data = userDataFolder();
    if (!data.empty()) options.data_folder = data / "ombrevale";
    return options;
}

}  // namespace ombrevale
