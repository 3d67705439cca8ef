#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/levels/wave.h"
#include "platform/core/event.h"
#include "platform/scene/component.h"
#include "stats/wishes/wish_dial.h"

namespace ombrevale {

/// The wave runner: releases each wave's monsters on its own clock, and plans what the waves pay.
///
/// The clock skips dead time, so it can run ahead of the level clock.
class Moon final : public Component, public Single<Moon> {
public:
    static inline Event<int> onPathUsed;     ///< For each path of a wavelet that starts.
    static inline Event<int> onLastWavelet;  ///< With the wave's index.
    static inline Event<int> onWaveEnd;      ///< Raised before the wave counter moves on.
    static inline Event<float> onTimeBasedXpAssigned;

    /// The time of day is shown while this is above 1.
    float one_day = 24;

    std::vector<std::shared_ptr<wave>> Waves;
    std::vector<std::optional<WishDial>> wish_dials;
    bool WaveInProgress = false;
    float TIME = 0;
    int current_wave = 0;     ///< The running or the next wave; the number of waves after the last.
    int current_wavelet = 0;  ///< The wavelets started so far.

    /// Stops, and turns the clock and the counters back for a level that is loaded.
    void rewind();
    void AddWave(std::shared_ptr<wave> added) { Waves.push_back(std::move(added)); }
    int GetWaveCount() const { return static_cast<int>(Waves.size()); }
    /// Null outside the list.
    std::shared_ptr<wave> getWave(int index) const;
    int GetCurrentWave() const { return current_wave; }
    /// The wave that a save made now resumes with: never one that is already beaten.
    int waveToResume() const { return std::max(current_wave, last_beaten_wave_ + 1); }
    void SetWave(int index, int wavelet);
    void SetWavelet(int wavelet);
    /// Names the monster being released, as "wave.wavelet.group.monster".
    std::string getEnemyID() const;

    /// Counts a monster off its wave; the wave's last one saves the game.
    void enemyDied(int index);
    /// Counts in a monster that the wave did not plan.
    void enemySpawned(int index);

    static bool balanceMode();
    void updateMyWave() { my_wave = getWave(current_wave); }
    void abortWave();
    void incrementWait(float seconds) { wait += seconds; }

    // Planning (moon_planning.cpp).

    /// Spreads the experience that the current wave owes over its seconds and over its monsters.
    void calcTimeBasedXp();
    /// The experience that a tower should have by the end of a wave.
    float calcDestinationLevel(int wave_number) const;
    float getWaveXpFactor() const { return dmg_xp; }
    void SetWishDials(std::vector<std::optional<WishDial>> dials) { wish_dials = std::move(dials); }
    /// Tunes each dial, so that the level's monsters drop about its quota.
    void CalculateWishes();
    /// The factor on a wish's drop chance, which falls as the quota fills.
    float getWishSpawnAdjustment(WishType type) const;
    std::string getWaveText() const;

private:
    void onCreate() override;
    void update() override;

    void onWaveStart(int index);
    void InitWave(int index);
    bool skipDeadTime();
    void grantTimeBasedXp(bool clock_jumped);
    bool waitsForClearField() const;
    void endWave();
    bool startNextWavelet();
    void signalPathsUsed() const;
    void releaseNextMonster();
    bool allWaveletsStarted() const;
    void logTiming(const char* what, float seconds) const;

    std::shared_ptr<wave> my_wave;
    std::optional<InitWavelet> my_wavelet;  ///< Empty between wavelets.
    int e_count = 0;                        ///< The group being released.
    int m_count = 0;                        ///< The monsters released from it.
    bool done = false;                      ///< Every wavelet is out.
    float wait = 0;                         ///< When the next monster is due.
    float extra_end_wait = 0;               ///< How long the next wavelet has been held back.
    float SIMPLE_TIME = 0;                  ///< The wave's age, without the skips.
    float point_factor = 0;
    float dmg_xp = 0;
    float time_based_xp = 0;
    float xp_timer = 0;
    int last_beaten_wave_ = -1;

    DESCRIBE_FIELDS(Moon, (), one_day)
};

}  // namespace ombrevale
