/*
 * Runs a wave from its start event to its end. `InitWave` sets the clock and the counters, and
 * `update` then advances `TIME` and acts when it reaches `wait`, the moment the next step is due.
 * Each such step starts a wavelet, releases a monster or ends the wave. Deaths are counted apart
 * from this: `enemyDied` may find a wave beaten long after its last monster was released, and
 * while a later wave is running.
 */
#include "flow/moon.h"

#include <fmt/core.h>

#include "content/catalogues/level_mod.h"
#include "devtools/balancing/level_balancer.h"
#include "flow/central.h"
#include "flow/noisemaker.h"
#include "flow/peripheral.h"
#include "flow/sun.h"
#include "flow/util/get.h"
#include "platform/core/time.h"
#include "screens/eagle_eyes.h"
#include "services/tracker.h"

namespace ombrevale {
namespace {

constexpr float xp_grant_interval = 1;
constexpr float pause_after_skip = 2;
/// With this many monsters on the field, the next wavelet is held back.
constexpr int crowd = 3;

}  // namespace

void Moon::onCreate() {
    // Only the object that becomes the instance subscribes; a second subscriber would start each
    // wave twice.
    if (claimInstance()) Peripheral::onWaveStart.subscribe(this, &Moon::onWaveStart);
}

void Moon::rewind() {
    abortWave();
    TIME = wait = extra_end_wait = 0;
    current_wave = current_wavelet = 0;
    last_beaten_wave_ = -1;
}

// The clock and the counters stay as they are; `update` does nothing until another wave is
// started.
void Moon::abortWave() {
    my_wavelet.reset();
    WaveInProgress = false;
}

bool Moon::balanceMode() {
    return LevelBalancer::isOn();
}

std::shared_ptr<wave> Moon::getWave(int index) const {
    return index >= 0 && index < GetWaveCount() ? Waves[index] : nullptr;
}

void Moon::SetWave(int index, int wavelet) {
    // An index equal to the wave count is let through, because `endWave` moves the counter past
    // the last wave: with 10 waves it ends at 10, for which `getWave` gives null.
    if (index < 0 || index > GetWaveCount()) return;
    current_wave = index;
    SetWavelet(wavelet);
    xp_timer = TIME + xp_grant_interval;
    SIMPLE_TIME = 0;
    Sun::Instance->setWave();
}

void Moon::SetWavelet(int wavelet) {
    current_wavelet = wavelet;
    if (EagleEyes::Instance) EagleEyes::Instance->WaveCountUpdate();
}

std::string Moon::getEnemyID() const {
    return fmt::format("{}.{}.{}.{}", current_wave, current_wavelet, e_count, m_count);
}

void Moon::onWaveStart(int index) {
    if (!getWave(index)) {
        Log::error(fmt::format("There is no wave {} to start\n", index));
        // Otherwise the level would wait for ever for this wave to end.
        if (!Waves.empty()) Peripheral::Instance->level_state = LState::WaveEnded;
        return;
    }
    calcTimeBasedXp();
    InitWave(index);
    Noisemaker::playIfPresent("wave_start");
}

void Moon::InitWave(int index) {
    // The clock must be set first: `wait` copies it, which makes the first wavelet due at once,
    // and `SetWave` times the first experience grant by it.
    if (index == 0) TIME = 0;
    wait = TIME;
    my_wave = getWave(index);
    my_wave->enemies_left = toInt(my_wave->monster_count);
    my_wavelet.reset();
    point_factor = (1 + Peripheral::Instance->getLevelMod()->dream_uplift) * my_wave->point_factor();
    m_count = 0;
    done = false;
    WaveInProgress = true;
    SetWave(index, 0);
}

void Moon::update() {
    if (!WaveInProgress || !my_wave || Time::scale() == 0) return;
    Sun::Instance->SetTime();
    TIME += Time::delta();
    SIMPLE_TIME += Time::delta();

    bool clock_jumped = skipDeadTime();
    if (!my_wavelet) {
        // The clock still runs while a crowd holds the wavelet back, and the line that sets it to
        // `wait` takes that overrun off again: held until 37 with `wait` at 30, it returns to 30.
        // With fewer monsters it can also jump forward, so the next wavelet starts in this frame.
        if (Peripheral::Instance->monstersOnField() >= crowd) {
            extra_end_wait += Time::delta();
            return;
        }
        TIME = wait;
        clock_jumped = true;
        // While a finished wave waits for the field to clear, this point is reached every frame;
        // the test keeps it from logging each time.
        if (!waitsForClearField()) logTiming("WAITED", std::exchange(extra_end_wait, 0.0f));
    }
    grantTimeBasedXp(clock_jumped);

    if (TIME < wait) return;
    if (done) {
        if (!waitsForClearField()) endWave();
    } else if (my_wavelet || startNextWavelet()) {
        releaseNextMonster();
    }
}

// Applies only to an empty field. With a gap of 5, a clock at 12 and `wait` at 30, the clock moves
// to 28, which leaves two seconds before the next monster.
bool Moon::skipDeadTime() {
    const float gap = Get::getSkipForwardGap(Central::Instance->current_lvl);
    if (Peripheral::Instance->monstersOnField() > 0 || wait - TIME <= gap) return false;
    logTiming("SKIPPED", TIME - wait - pause_after_skip);
    TIME = wait - pause_after_skip;
    return true;
}

void Moon::grantTimeBasedXp(bool clock_jumped) {
    if (balanceMode()) return;
    if (clock_jumped) {
        // The timer restarts from the new time, so skipped seconds pay nothing.
        xp_timer = TIME + xp_grant_interval;
    } else if (TIME > xp_timer) {
        onTimeBasedXpAssigned(time_based_xp);
        // Stepping from the due time rather than from `TIME` keeps the rhythm: a grant due at 5
        // but made at 5.02 is followed by one due at 6.
        xp_timer += xp_grant_interval;
    }
}

// A negative `Wave_interval`, taken from the last wavelet, keeps the wave open until its field is
// empty.
bool Moon::waitsForClearField() const {
    return done && Peripheral::Instance->Wave_interval < 0 && Peripheral::Instance->monstersOnField() > 0;
}

// In balance mode the counter stays on the same wave.
void Moon::endWave() {
    onWaveEnd(current_wave);
    if (!balanceMode()) SetWave(current_wave + 1, 0);
    WaveInProgress = false;
    Peripheral::Instance->level_state = LState::WaveEnded;
}

bool Moon::startNextWavelet() {
    done = allWaveletsStarted();
    if (done) return false;

    my_wavelet = my_wave->wavelets[current_wavelet];
    if (Noisemaker::Instance && !my_wavelet->enemies.empty()) {
        Noisemaker::Instance->PlayWaveletStartSound(my_wavelet->enemies.front().name);
    }
    signalPathsUsed();
    SetWavelet(current_wavelet + 1);
    m_count = e_count = 0;
    // The counter already includes the wavelet just started, so the third of three makes this
    // true. Its end wait goes to `Peripheral`, which is why `releaseNextMonster` does not add it
    // to `wait`.
    if (allWaveletsStarted()) {
        Peripheral::Instance->level_state = LState::OnLastWavelet;
        Peripheral::Instance->Wave_interval = static_cast<float>(my_wavelet->getEndWait());
        onLastWavelet(current_wave);
    }
    return true;
}

bool Moon::allWaveletsStarted() const {
    return current_wavelet >= std::ssize(my_wave->wavelets);
}

// Groups on paths 0, 1 and 0 raise the event for 0 and then for 1, once each.
void Moon::signalPathsUsed() const {
    std::vector<int> paths;
    for (const InitEnemyCount& group : my_wavelet->enemies) {
        if (std::ranges::count(paths, group.p) == 0) paths.push_back(group.p);
    }
    for (const int path : paths) onPathUsed(path);
}

void Moon::releaseNextMonster() {
    const std::vector<InitEnemyCount>& groups = my_wavelet->enemies;
    // A loop rather than a single step, so groups with a count of 0 are passed over too: after the
    // two monsters of counts 2, 0, 3 it lands on the third group.
    while (e_count < std::ssize(groups) && m_count >= groups[e_count].c) {
        m_count = 0;
        ++e_count;
    }
    if (e_count == std::ssize(groups)) {
        if (!allWaveletsStarted()) wait += static_cast<float>(my_wavelet->end_wait);
        my_wavelet.reset();
        return;
    }

    const InitEnemyCount group = groups[e_count];
    // Added to the due time, not to `TIME`, so late frames do not pile up. Three monsters with an
    // interval of 1 and a lull of 4 add 1, 1 and 4.
    wait += m_count == group.c - 1 ? my_wavelet->lull : my_wavelet->interval;
    // A monster that cannot be made would otherwise keep its wave from ever being beaten.
    if (!Peripheral::Instance->makeMonster(group.name, group.p, point_factor, dmg_xp)) enemyDied(current_wave);
    ++m_count;
}

void Moon::enemyDied(int index) {
    const std::shared_ptr<wave> counted = getWave(index);
    if (!counted || Central::Instance->current_lvl == 0) return;
    if (--counted->enemies_left == 0) {
        // Set before the save, so that `waveToResume` gives 4 once wave 3 is beaten, even if the
        // counter still stands at 3. The maximum keeps an earlier wave that is beaten late from
        // turning it back.
        last_beaten_wave_ = std::max(last_beaten_wave_, index);
        if (index < GetWaveCount() - 1) Central::Instance->SaveCurrentGame();
        counted->enemies_left = wave::beaten;
    } else if (counted->enemies_left < 0 && !balanceMode()) {
        Log::error(fmt::format("enemy Died for wave {} but we already saved the wave!!?\n", index));
    }
}

void Moon::enemySpawned(int index) {
    const std::shared_ptr<wave> counted = getWave(index);
    if (!counted) return;
    if (counted->enemies_left >= 0) {
        // The wave then needs one more death: with one monster left and two more spawned, three
        // must die before it is beaten.
        ++counted->enemies_left;
    } else if (!balanceMode()) {
        Log::error("enemy spawned after we saved the wave?!\n");
    }
}

void Moon::logTiming(const char* what, float seconds) const {
    const std::string place =
        fmt::format("{}.{} wavelet defined {}", current_wave, current_wavelet, my_wavelet ? "True" : "False");
    Tracker::Log(PlayerEvent::WaveTiming, true, {{"attribute_1", place}, {"attribute_2", what}},
                 {{"metric_1", seconds}, {"metric_2", SIMPLE_TIME}});
}

}  // namespace ombrevale
