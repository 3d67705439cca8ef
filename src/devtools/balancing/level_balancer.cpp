/*
 * Lets a tester compose waves by hand and play them in a running level. The rows of the panel give
 * groups of enemies, `generateWavelet` joins them with the typed times, `getWave` makes a wave of
 * that, and `play` puts it in the place of one of the `Moon`'s waves and starts it. Copies of the
 * level's waves, taken when the panel is switched on, supply the rewards and can be played again.
 * `waveInProgress` collects several compositions, and their JSON text goes to a file.
 */
#include "devtools/balancing/level_balancer.h"

#include <algorithm>

#include "content/catalogues/level_mod.h"
#include "content/levels/fancy_loader.h"
#include "content/levels/init_level.h"
#include "devtools/balancing/wavelet_builder.h"
#include "flow/central.h"
#include "flow/moon.h"
#include "flow/noisemaker.h"
#include "flow/peripheral.h"
#include "platform/data/fields.h"
#include "platform/system/files.h"
#include "screens/eagle_eyes.h"

namespace ombrevale {
namespace {

constexpr float blank_seconds = 0.1f;
constexpr int composed_end_wait = 10;
constexpr float collected_lull = 15;
/// Each keystroke composes the wavelet anew, so a slip of the finger must not fill the memory.
constexpr int most_repeats = 1000;

// Text that is no number keeps the old value, so a half-typed entry does no harm. For a lull,
// "1.5" gives 1.5, an empty field 0.1, and "x" changes nothing.
void readNumber(const std::string& text, float when_blank, float& value) {
    value = text.empty() ? when_blank : parseFloat(text).value_or(value);
}

void readNumber(const std::string& text, int& value) {
    value = text.empty() ? 0 : parseInt(text).value_or(value);
}

void refuse() {
    Noisemaker::clickIfPresent(ClickType::Error);
}

}  // namespace

void LevelBalancer::onEnable() {
    if (panel) panel->setActive(am_enabled);
    Init();
}

void LevelBalancer::ToggleMe() {
    am_enabled = !am_enabled;
    if (panel) panel->setActive(am_enabled);
    EagleEyes::Instance->WaveButton(!am_enabled);
    // Switching off only swaps the panel for the wave button; the waves in the `Moon` stay as they
    // are.
    if (!am_enabled) return;
    adoptWaves();
    Moon::Instance->abortWave();
}

void LevelBalancer::adoptWaves() {
    // The kinds must be gathered before `Init`, which hands them to the rows.
    InitEnabledEnemyTypes();
    Init();
    original_waves.clear();
    // Deep copies, because `play` replaces entries in the `Moon`'s list and the originals have to
    // outlast that.
    for (const auto& loaded : Moon::Instance->Waves) original_waves.push_back(loaded->DeepClone());
    AutoSetPaths();
}

void LevelBalancer::Init() {
    if (!am_enabled) return;
    for (WaveletBuilder* row : waveletBuilders) row->Init(enabled_enemy_types);
}

void LevelBalancer::InitEnabledEnemyTypes() {
    for (const auto& loaded : Moon::Instance->Waves) {
        for (const InitWavelet& wavelet : loaded->wavelets) {
            for (const InitEnemyCount& group : wavelet.enemies) {
                // A name that is no `EnemyType` becomes `Null`. The check below enters each kind
                // once, in the order in which the waves first use it.
                const EnemyType kind = enumFromName<EnemyType>(group.name).value_or(EnemyType::Null);
                if (std::ranges::count(enabled_enemy_types, kind) == 0) enabled_enemy_types.push_back(kind);
            }
        }
    }
}

void LevelBalancer::AutoSetPaths() {
    const int paths = WaveletBuilder::pathCount();
    // Deals the paths out in turn: five rows on two paths get 0, 1, 0, 1, 0. The test for a
    // positive count also keeps the remainder from dividing by zero.
    for (int row = 0; paths > 0 && row < std::ssize(waveletBuilders); ++row)
        waveletBuilders[row]->ForcePath(row % paths);
}

void LevelBalancer::ClearAllEnemies() {
    for (WaveletBuilder* row : waveletBuilders) row->clear();
}

void LevelBalancer::showDetailsPanel(bool /*show*/) {
    if (enemyDetails) enemyDetails->setActive(true);
}

void LevelBalancer::hideDetailsPanel() {
    if (enemyDetails) enemyDetails->setActive(false);
}

void LevelBalancer::setLull(const std::string& text) {
    readNumber(text, blank_seconds, currentLull);
}

void LevelBalancer::setInterval(const std::string& text) {
    readNumber(text, blank_seconds, currentInterval);
}

void LevelBalancer::setPointPercent(const std::string& text) {
    readNumber(text, 0, currentPointPercent);
}

void LevelBalancer::setCurrentWave(const std::string& text) {
    readNumber(text, currentWave);
}

void LevelBalancer::setRepeatTimes(const std::string& text) {
    readNumber(text, repeatTimes);
    // Only the upper end is capped: 5000 becomes 1000, while zero or less makes `generateWavelet`
    // add no enemies.
    repeatTimes = std::min(repeatTimes, most_repeats);
}

// Asked before composing, so that no wave is made without an interval or without a single usable
// row.
bool LevelBalancer::AnyValid() const {
    return currentInterval > 0 &&
           std::ranges::any_of(waveletBuilders, [](const WaveletBuilder* row) { return row->Valid(); });
}

InitWavelet LevelBalancer::generateWavelet() const {
    InitWavelet wavelet;
    wavelet.end_wait = composed_end_wait;
    wavelet.lull = currentLull;
    wavelet.interval = currentInterval;
    // Repeats the whole set of rows, not each row by itself: rows A and B with two repeats give A,
    // B, A, B.
    for (int pass = 0; pass < repeatTimes; ++pass) {
        for (const WaveletBuilder* row : waveletBuilders) {
            if (row->Valid()) wavelet.enemies.push_back(row->getSubWavelet());
        }
    }
    return wavelet;
}

wave LevelBalancer::getWave() const {
    InitWavelet wavelet = generateWavelet();
    // The level's pace is applied here, to a local wavelet, so calling `generateWavelet` again
    // still gives the times as typed.
    wavelet.Modify(Peripheral::Instance->getLevelMod()->wave_time_multiplier);
    wave composed;
    composed.add_wavelet(wavelet, false);
    composed.time_name_start = composed.time_name_end = day ? TimeName::Day : TimeName::Night;
    return composed;
}

// Null unless the wave exists both in the `Moon` and among the copies, so also before any waves
// were adopted. The number may have been typed by hand, and `play` indexes with it unchecked, so
// callers must ask here first.
const wave* LevelBalancer::originalWave() const {
    const bool exists = Moon::Instance->getWave(currentWave) && currentWave < std::ssize(original_waves);
    return exists ? &original_waves[currentWave] : nullptr;
}

void LevelBalancer::play(const wave& played) {
    // The `Moon` gets a wave object of its own, so that `waveInProgress` and the originals are not
    // handed over themselves.
    Moon::Instance->Waves[currentWave] = std::make_shared<wave>(played);
    // `StartWave` takes no number, so the wave to start has to be set beforehand.
    Moon::Instance->current_wave = currentWave;
    Peripheral::Instance->StartWave();
}

void LevelBalancer::startWave() {
    // Replaces any typed number by the wave that is due, and must come before `originalWave`,
    // which looks it up.
    currentWave = Moon::Instance->current_wave;
    const wave* original = originalWave();
    if (!AnyValid() || !original) return refuse();
    wave composed = getWave();
    // The percentage is used as a plain factor: with 40 points, 0.5 gives 20 and an empty field
    // gives none.
    composed.points = original->points * currentPointPercent;
    composed.xp = original->xp * currentPointPercent;
    play(composed);
    ShowStats();
}

void LevelBalancer::addToWaveInProgress() {
    const wave* original = originalWave();
    if (!AnyValid() || !original) return refuse();
    const wave composed = getWave();
    for (const InitWavelet& wavelet : composed.wavelets) waveInProgress.add_wavelet(wavelet, false);
    waveInProgress.time_name_start = waveInProgress.time_name_end = composed.time_name_start;
    // The rewards are set, not summed, so however many compositions are added, the wave pays what
    // the original did.
    waveInProgress.points = original->points;
    waveInProgress.xp = original->xp;

    // With the times as they were typed: the loader applies the level's pace itself.
    const InitWave written(composed.time_name_start, composed.time_name_end, 0, toInt(original->points), 0,
                           {generateWavelet()});
    // Each addition appends one more JSON object to the text, after those already there.
    setStore(waveStore + toJson(written).dump(2) + '\n');
}

void LevelBalancer::PlayWaveInProgress() {
    if (waveInProgress.wavelets.empty() || !originalWave()) return refuse();
    for (InitWavelet& wavelet : waveInProgress.wavelets) {
        // A wavelet without a lull gets 15 here, so that the collected ones do not follow each
        // other at once.
        if (wavelet.lull == 0) wavelet.lull = collected_lull;
    }
    play(waveInProgress);
}

void LevelBalancer::clearWave() {
    setStore("");
}

// Text and file change together: every call rewrites the whole file, so it holds what `waveStore`
// holds.
void LevelBalancer::setStore(std::string text) {
    waveStore = std::move(text);
    Files::writeAtomically(Files::dataFolder() + '/' + store_file, waveStore);
}

void LevelBalancer::PlayOriginalWave() {
    if (!originalWave()) return refuse();
    play(*originalWave());
}

void LevelBalancer::ReloadWaves() {
    const Level* level = Central::Instance->getLevel(Central::Instance->current_lvl);
    if (!level) return refuse();
    // The game stands still while its waves are replaced. A failed load only sounds the error, and
    // the steps after it still run, so the game does not stay paused.
    Peripheral::Instance->Pause(true);
    if (!FancyLoader::LoadWavesOnly(*level)) refuse();
    Moon::Instance->updateMyWave();
    Peripheral::Instance->Pause(false);
}

}  // namespace ombrevale
