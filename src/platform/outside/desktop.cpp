#include "platform/outside/desktop.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <thread>

#include "platform/core/engine_local.h"
#include "platform/core/log.h"
#include "platform/system/files.h"

namespace ombrevale {
namespace {

EngineLocal<Desktop::Opener> opener_in_place;

Desktop::Handover handOver(const std::string& target) {
    return *opener_in_place ? (*opener_in_place)(target) : Desktop::launch(target);
}

}  // namespace

void Desktop::setOpener(Opener opener) {
    *opener_in_place = std::move(opener);
}

// No shell is involved, so the target is one argument whatever it holds.
Desktop::Handover Desktop::launch(std::string target) {
    using enum Desktop::Handover::Outcome;
    std::string opener = "xdg-open";
    const std::array<char*, 3> arguments{opener.data(), target.data(), nullptr};
    pid_t child = 0;
    const int error = target.starts_with('-')
                          ? EINVAL
                          : posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments.data(), environ);
    if (error != 0) {
        Log::error(fmt::format("Could not open {} through {}: {}", target, opener, std::strerror(error)));
        return Desktop::Handover(Failed);
    }
    // The opener may run for as long as the browser that it starts.
    Desktop::Handover handover;
    std::thread([child, handover] {
        int status = 0;
        const bool opened = waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        handover.settle(opened ? Done : Failed);
    }).detach();
    return handover;
}

bool Desktop::openUrl(const std::string& url) {
    return handOver(url).outcome() != Handover::Outcome::Failed;
}

Desktop::Handover Desktop::share(const std::string& picture_file, const std::string& text) {
    std::filesystem::path file = std::filesystem::absolute(picture_file);
    const std::string picture = file;
    if (!Files::writeAtomically(file.replace_extension(".txt"), text)) return Handover(Handover::Outcome::Failed);
    // The program that takes it over finds it under the name it has now.
    const std::optional<std::string> found = Files::whereNow(picture);
    if (!found) {
        Log::error(fmt::format("Could not share {}: the data folder is gone", picture));
        return Handover(Handover::Outcome::Failed);
    }
    return handOver(*found);
}

}  // namespace ombrevale
