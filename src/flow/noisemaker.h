#pragma once

#include <string>
#include <vector>

#include "flow/click_type.h"
#include "flow/env_type.h"
#include "flow/game_sound.h"
#include "platform/core/random.h"
#include "stats/rune_type.h"
#include "towers/toy_type.h"

namespace ombrevale {

/// The sound manager: plays effects by name, and music by level and time of day.
class Noisemaker final : public Component, public Single<Noisemaker> {
public:
    std::vector<GameSound> sounds;
    std::vector<GameMusic> music;
    float musicTransitionTime = 1;
    int global_volume = 10;  ///< Of the sound pool, from 0 to 10.

    /// For callers that run with and without a sound manager.
    static void playIfPresent(const std::string& name) {
        if (Instance) Instance->Play(name);
    }
    static void clickIfPresent(ClickType type) {
        if (Instance) Instance->Click(type);
    }

    void Play(const std::string& name);
    /// Stops it again after `seconds` of real time.
    void Play(const std::string& name, float seconds);
    /// Stops every looping effect.
    void Stop();
    void Stop(const std::string& name);
    void Click(ClickType type);
    void PlayToyBuildSound(ToyType toy_type, RuneType rune_type);
    /// Wavelets start in silence.
    void PlayWaveletStartSound(const std::string& /*monster*/) {}

    /// The track depends on the level and the time of day alone.
    void PlayMusic(EnvType env_type, TimeName time_name, int level, bool instantly);
    void playIntroMusic();
    void StopMusic();

    void setMute(bool set);
    bool isMute() const { return mute; }
    void setMusicMute(bool set);
    bool isMusicMute() const { return music_mute; }

private:
    void onCreate() override;
    void prepare(GameSound& sound);
    int pickVariant(const GameSound& sound);
    void play(GameSound& sound);
    static void stop(GameSound& sound);
    Routine stopLater(std::string name, float seconds);

    const GameMusic* GetMusic(TimeName time_name, int level) const;
    const GameMusic* playingMusic() const;
    Routine changeMusic(const GameMusic* from, const GameMusic* to);
    Routine TransitionMusic(const GameMusic* track, bool turn_on);
    Routine playNightSounds();

    bool mute = false;
    bool music_mute = false;
    SoundPool pool_;
    RandomStream random_;  ///< Its own, so that muting cannot change how a battle goes.
    TaskId music_change_;
    Ref<AudioSource> wanted_music_;

    DESCRIBE_FIELDS(Noisemaker, (), sounds, music, musicTransitionTime, global_volume)
};

}  // namespace ombrevale
