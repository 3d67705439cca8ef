/*
 * Boots the game in a temporary data folder and enters the last level at normal difficulty,
 * throwing if it does not start.
 */
#include "last_level.h"

#include <stdexcept>

#include "app/components/components.h"
#include "flow/central.h"
#include "platform/core/log.h"

namespace ombrevale {
namespace {

EngineOptions savingIn(const TemporaryFolder& folder, EngineOptions options) {
    options.data_folder = folder.path();
    return options;
}

}  // namespace

// folder_ is declared before engine, so its path exists here and the folder outlives the engine
// that saves in it.
LastLevel::LastLevel(EngineOptions options) : engine(savingIn(folder_, std::move(options)), gameComponents()) {
    if (!startGame(engine)) throw std::runtime_error("the game did not start");
    run.openPremadeGame(Central::last_level);
    run.enter(Central::last_level, Difficulty::Normal);
}

void LastLevel::requireNoFaults() {
    if (Log::faultCount() > 0) throw std::runtime_error("the game logged faults");
}

}  // namespace ombrevale
