#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace ombrevale {

/// All sound. Sounds are the resource paths of `assets/sounds/`; playing a missing one is a fault.
class Audio {
public:
    static bool exists(std::string_view sound);
    static float masterVolume();
    static void setMasterVolume(float volume);
};

/// Plays one sound at a time: a piece of music, an effect or a loop. Sound ignores the time scale.
///
/// `isPlaying` follows the real clock and the sound's length, so it is the same with and without a speaker.
class AudioSource final : public Component {
public:
    std::string clip;
    bool loop = false;

    /// Starts it from the beginning.
    void play();
    void stop();
    bool isPlaying() const;
    float getVolume() const { return volume; }
    void setVolume(float value);

private:
    void onDisable() override { stop(); }

    float volume = 1;

    int voice_ = 0;
    double ends_at_ = 0;

    DESCRIBE_FIELDS(AudioSource, (), clip, loop, volume)
};

/// Short effects that may overlap, prepared once and played by number.
class SoundPool {
public:
    /// The sound's number, from 1; 0 when there is no such sound.
    int load(std::string_view sound);
    /// The number of the stream that now plays it, for `stop`; 0 when nothing plays.
    int play(int sound, float volume = 1, bool loop = false) const;
    static void stop(int stream);

private:
    std::vector<std::string> sounds_;
};

}  // namespace ombrevale
