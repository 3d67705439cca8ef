/*
 * Enters the developer tools in the registry, with the balancing tools split off into a helper
 * that registerDevtools calls first. Neither function sees the engine's options, so these
 * components can be named in an ordinary game too, not just under --dev. Operations join a string
 * to a method by hand, and a pair that does not match still builds.
 */
#include "app/components/components.h"
#include "devtools/autoplay/fake_player.h"
#include "devtools/autoplay/fake_runner.h"
#include "devtools/balancing/level_balancer.h"
#include "devtools/balancing/report_view.h"
#include "devtools/balancing/wave_balance_helper.h"
#include "devtools/balancing/wavelet_builder.h"
#include "devtools/bench/game_stat_collector.h"
#include "devtools/bench/simulator.h"
#include "devtools/developer_bar.h"
#include "devtools/replay/fake_run_loader.h"
#include "devtools/replay/player_simulator.h"
#include "devtools/skill_trial.h"
#include "devtools/snapshots/game_snapshot_tester.h"
#include "devtools/snapshots/glassnap_example.h"
#include "platform/scene/component_registry.h"
#include "platform/widgets/image.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/text.h"
#include "towers/skills/interactable.h"

namespace ombrevale {
namespace {

void registerBalancing(ComponentRegistry& registry) {
    // Capitals are mixed and follow the methods: `startWave` and `clearWave` begin small,
    // `PlayWaveInProgress` and `ReloadWaves` do not. A public method left out of this chain can
    // still be called from C++, but has no operation name in the registry.
    registry.add<LevelBalancer>()
        .operation("ToggleMe", &LevelBalancer::ToggleMe)
        .operation("AutoSetPaths", &LevelBalancer::AutoSetPaths)
        .operation("ClearAllEnemies", &LevelBalancer::ClearAllEnemies)
        .operation("showDetailsPanel", &LevelBalancer::showDetailsPanel)
        .operation("hideDetailsPanel", &LevelBalancer::hideDetailsPanel)
        .operation("setLull", &LevelBalancer::setLull)
        .operation("setInterval", &LevelBalancer::setInterval)
        .operation("setPointPercent", &LevelBalancer::setPointPercent)
        .operation("setCurrentWave", &LevelBalancer::setCurrentWave)
        .operation("setRepeatTimes", &LevelBalancer::setRepeatTimes)
        .operation("setDay", &LevelBalancer::setDay)
        .operation("startWave", &LevelBalancer::startWave)
        .operation("addToWaveInProgress", &LevelBalancer::addToWaveInProgress)
        .operation("PlayWaveInProgress", &LevelBalancer::PlayWaveInProgress)
        .operation("ResetWaveInProgress", &LevelBalancer::ResetWaveInProgress)
        .operation("clearWave", &LevelBalancer::clearWave)
        .operation("PlayOriginalWave", &LevelBalancer::PlayOriginalWave)
        .operation("ReloadWaves", &LevelBalancer::ReloadWaves)
        .operation("ShowStats", &LevelBalancer::ShowStats)
        .operation("ShowTimeForAllWaves", &LevelBalancer::ShowTimeForAllWaves);
    registry.add<WaveletBuilder>()
        .operation("setCount", &WaveletBuilder::setCount)
        .operation("setPath", &WaveletBuilder::setPath);
    // The first two names differ only in their endings, so check both halves of a line when
    // editing: `CalcStatsByWave` joined to the wavelet method would build without complaint.
    registry.add<WaveBalanceHelper>()
        .operation("CalcStatsByWave", &WaveBalanceHelper::CalcStatsByWave)
        .operation("CalcStatsByWavelet", &WaveBalanceHelper::CalcStatsByWavelet)
        .operation("PrintEnemySummary", &WaveBalanceHelper::PrintEnemySummary);
    registry.add<ReportView>();
}

}  // namespace

void registerDevtools(ComponentRegistry& registry) {
    // The helper is local to this file and absent from the list in gameComponents, so without this
    // call the balancing tools would not be registered.
    registerBalancing(registry);
    registry.add<DeveloperBar>()
        .operation("StartAutoplay", &DeveloperBar::StartAutoplay)
        .operation("StopPlayers", &DeveloperBar::StopPlayers)
        .operation("TakeSnapshot", &DeveloperBar::TakeSnapshot);
    registry.add<FakePlayer>();
    registry.add<FakeRunner>()
        .operation("SelectAll", &FakeRunner::SelectAll)
        .operation("SelectNone", &FakeRunner::SelectNone);
    // `Replay` here is a method of FakeRunLoader, not the request type of the same name that the
    // replay command runs.
    registry.add<FakeRunLoader>()
        .operation("Load", &FakeRunLoader::Load)
        .operation("Replay", &FakeRunLoader::Replay)
        .operation("showButton", &FakeRunLoader::showButton);
    registry.add<PlayerSimulator>();
    registry.add<GameSnapshotTester>();
    registry.add<GlassnapExample>();
    // This type and UITester have no included header of their own name; they come in through the
    // other headers.
    registry.add<ScreenshotHelper>();
    registry.add<SkillTrial>().operation("Toggle", &SkillTrial::Toggle);
    registry.add<GameStatCollector>();
    registry.add<Simulator>();
    registry.add<UITester>();
}

}  // namespace ombrevale
