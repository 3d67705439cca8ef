#include "app/folders.h"

#include <cstdlib>
#include <filesystem>

namespace ombrevale {
namespace {

namespace fs = std::filesystem;

fs::path userDataFolder() {
    // The XDG rules say to ignore a relative path.
    const char* data_home = std::getenv("XDG_DATA_HOME");
    if (data_home && fs::path(data_home).is_absolute()) return data_home;
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share";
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
    options.data_folder = userDataFolder() / "ombrevale";
    return options;
}

}  // namespace ombrevale
