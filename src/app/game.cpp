/*
 * Starts play by loading the main scene and running the engine until the real-time clock reaches
 * 1, and supplies a scratch folder tied to an object's lifetime. The constructor creates the
 * folder or throws; the destructor deletes it.
 */
#include "app/game.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "platform/core/time.h"
#include "platform/engine.h"
#include "platform/scene/world.h"

namespace ombrevale {

bool startGame(Engine& engine) {
    constexpr float title_is_up = 1;
    if (!engine.world().replaceScene("main")) return false;
    engine.run([] { return Time::real() >= title_is_up; });
    return true;
}

namespace {

/// Where the system keeps temporary files: the first of these that is set, as the standard library looks for it.
std::string temporaryFilesFolder() {
    for (const char* name : {"TMPDIR", "TMP", "TEMP", "TEMPDIR"}) {
        if (const char* folder = std::getenv(name); folder && *folder) return folder;
    }
    return "/tmp";
}

}  // namespace

TemporaryFolder::TemporaryFolder() {
    const std::string base = temporaryFilesFolder();
    path_ = (std::filesystem::path(base) / "ombrevale-XXXXXX").string();
    // mkdtemp replaces the six X's inside path_ itself, so path_ holds the final name afterwards.
    if (!mkdtemp(path_.data())) {
        // Copied at once, because building the message may change errno.
        const int error = errno;
        throw std::runtime_error(fmt::format(
            "Could not make a temporary folder in {}: {}. Set TMPDIR to a folder that can be written in, or give "
            "--data-dir a folder to work in.",
            base, std::strerror(error)));
    }
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code, remove_all reports file errors there instead of throwing out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace ombrevale
