/*
 * Loads a level's waves without playing them and joins three tables into one text: the monster
 * kinds, each wavelet with its monsters, and the totals by wave. The helper reads its data from
 * Central and Moon, so the level has to be checked, chosen and loaded before any table is made.
 */
#include "devtools/balancing/wave_report.h"

#include <fmt/format.h>

#include "content/levels/fancy_loader.h"
#include "content/levels/init_level.h"
#include "content/levels/level.h"
#include "devtools/balancing/report_view.h"
#include "devtools/balancing/wave_balance_helper.h"
#include "devtools/level_run.h"
#include "flow/central.h"
#include "flow/peripheral.h"
#include "platform/scene/scene.h"

namespace ombrevale {

std::string WaveReport::compose() const {
    LevelRun::requireLevel(level, difficulty);
    const Level& entry = *Central::Instance->getLevel(level);
    // These two choose the pace by which the loader scales the waves.
    Central::Instance->current_lvl = level;
    Peripheral::Instance->difficulty = difficulty;
    FancyLoader::LoadWaves(InitLevel::read(entry.definitionPath()), difficulty);

    // The new helper is given no view, so its tables go only into the returned text.
    WaveBalanceHelper& helper = *Scene::create("wave_report")->add<WaveBalanceHelper>();
    std::string text = fmt::format("Level {}, {}, on {}\n", level, entry.name, enumName(difficulty));
    text += "\nMonsters\n" + ReportView::asText(helper.PrintEnemySummary());
    text += "\nWavelets\n" + ReportView::asText(helper.CalcStatsByWavelet(false));
    text += "\nWaves\n" + ReportView::asText(helper.CalcStatsByWave(true));
    return text;
}

}  // namespace ombrevale
