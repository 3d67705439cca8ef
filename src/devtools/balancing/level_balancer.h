#pragma once

#include <string>
#include <vector>

#include "content/levels/wave.h"
#include "devtools/balancing/wave_stat.h"
#include "monsters/enemy_type.h"
#include "platform/scene/component.h"

namespace ombrevale {

class Text;
class WaveletBuilder;

/// The developer's panel for tuning waves. While it is on, the game neither pays, hurts the castle nor saves.
///
/// Its rows compose a wavelet, which is played in place of the current wave or collected into a longer one.
class LevelBalancer final : public Component, public Single<LevelBalancer> {
public:
    /// The file of the data folder that holds `waveStore`.
    static constexpr const char* store_file = "composed_waves.txt";

    Ref<Object> panel;
    Ref<Object> enemyDetails;
    std::vector<Ref<WaveletBuilder>> waveletBuilders;
    std::vector<Ref<Text>> summary;  ///< The totals, and then one for each row.

    bool am_enabled = false;
    float currentLull = 0;
    float currentInterval = 0;
    int repeatTimes = 1;
    float currentPointPercent = 0;  ///< Scales a test wave's points, and every wish's drop chance.
    bool day = false;
    int currentWave = 0;
    std::string waveStore;  ///< The composed waves, written as in a level file.

    static bool isOn() { return Instance && Instance->am_enabled; }

    void ToggleMe();
    void Init();
    void InitEnabledEnemyTypes();
    /// Takes the waves that are loaded for the level's own.
    void adoptWaves();
    void AutoSetPaths();
    void ClearAllEnemies();
    void showDetailsPanel(bool show);
    void hideDetailsPanel();

    // An input field's text. One that is no number changes nothing.

    void setLull(const std::string& text);
    void setInterval(const std::string& text);
    void setPointPercent(const std::string& text);
    void setCurrentWave(const std::string& text);
    void setRepeatTimes(const std::string& text);
    void setDay(bool by_day) { day = by_day; }

    // Composing and playing.

    bool AnyValid() const;
    InitWavelet generateWavelet() const;
    /// The composed wavelet as a wave, at the level's pace.
    wave getWave() const;
    void startWave();
    void addToWaveInProgress();
    void PlayWaveInProgress();
    void ResetWaveInProgress() { waveInProgress = {}; }
    void clearWave();
    void PlayOriginalWave();
    /// Reads the level's file again.
    void ReloadWaves();

    // Statistics (level_balancer_stats.cpp).

    WaveletStatDetails calculateStats(const InitWavelet& wavelet, bool include_end_time) const;
    void ShowStats();
    void ShowTimeForAllWaves();

private:
    void onCreate() override { claimInstance(); }
    void onEnable() override;

    /// The level's own wave at `currentWave`, or null.
    const wave* originalWave() const;
    void play(const wave& played);
    void setStore(std::string text);

    std::vector<wave> original_waves;
    wave waveInProgress;  ///< The wave that is being collected.
    std::vector<EnemyType> enabled_enemy_types;

    DESCRIBE_FIELDS(LevelBalancer, (), panel, enemyDetails, waveletBuilders, summary, currentLull, currentInterval,
                    repeatTimes, currentPointPercent, day)
};

}  // namespace ombrevale
