#include "app/game.h"

#include <cstdlib>
#include <filesystem>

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

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "ombrevale-XXXXXX") {
    if (!mkdtemp(path_.data())) throw std::runtime_error("Could not make the temporary folder " + path_);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace ombrevale
