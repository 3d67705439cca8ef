/*
 * Plays sound files through SDL_mixer, or falls back to the silent base speaker when sound is off
 * or the device does not open. The constructor fills the table of files and no entry is added
 * later, so the loader thread and the main thread can both look through it without a lock. Each
 * entry is decoded once, by whichever thread needs it first. Callers know a playing by its voice,
 * which is mapped to a mixer channel.
 */
#include "platform/audio/speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <future>
#include <map>
#include <thread>

#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/engine.h"

namespace ombrevale {
namespace {

int mixerVolume(float volume) {
    return roundToInt(clamp01(volume) * MIX_MAX_VOLUME);
}

/// Plays through SDL_mixer. Music is held decoded like any effect, since a cross-fade plays two pieces at once.
class MixerSpeaker final : public Speaker {
public:
    explicit MixerSpeaker(const std::filesystem::path& folder) {
        // There is one mixer channel for each slot of `voices_`, so a channel number is a valid
        // index into it.
        Mix_AllocateChannels(static_cast<int>(voices_.size()));
        std::error_code ignored;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ignored)) {
            // The key is the path as text, so `play` finds a file only when its caller spells the
            // folder the same way.
            if (entry.path().extension() == ".ogg") sounds_.try_emplace(entry.path());
        }
        // Decoding a piece of music takes many frames, so it is done ahead, off the main thread.
        loader_ = std::jthread([this](const std::stop_token& stop) {
            for (auto& [file, sound] : sounds_) {
                if (!stop.stop_requested()) sound.decoded(file);
            }
        });
    }

    ~MixerSpeaker() override {
        // Assigning an empty thread asks the loader to stop and joins it, so nothing is being
        // decoded while the chunks are freed.
        loader_ = {};
        Mix_HaltChannel(-1);
        for (const auto& [file, sound] : sounds_) Mix_FreeChunk(sound.chunk);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void play(int voice, const std::string& file, float volume, bool loop) override {
        const auto sound = sounds_.find(file);
        // This is -1 when all 32 channels are busy, and the new sound is then dropped.
        const int channel = Mix_GroupAvailable(-1);
        if (sound == sounds_.end() || channel < 0) return;
        voices_.at(channel) = voice;
        Mix_Volume(channel, mixerVolume(volume));
        // If the loader is still decoding this very file, the call waits for it. A loop count of
        // -1 repeats without end, and 0 plays once.
        Mix_PlayChannel(channel, sound->second.decoded(file), loop ? -1 : 0);
    }

    void setVolume(int voice, float volume) override {
        if (const auto channel = channelOf(voice)) Mix_Volume(*channel, mixerVolume(volume));
    }

    void stop(int voice) override {
        if (const auto channel = channelOf(voice)) Mix_HaltChannel(*channel);
    }

    void setMasterVolume(float volume) override { Mix_MasterVolume(mixerVolume(volume)); }

private:
    struct Sound {
        std::once_flag once;
        Mix_Chunk* chunk = nullptr;

        Mix_Chunk* decoded(const std::string& file) {
            // A failed load leaves the chunk null and is not tried again.
            std::call_once(once, [&] { chunk = Mix_LoadWAV(file.c_str()); });
            return chunk;
        }
    };

    std::optional<int> channelOf(int voice) const {
        const auto* found = std::ranges::find(voices_, voice);
        // Unused channels hold 0, so voice 0 would otherwise match one of them.
        if (voice == 0 || found == voices_.end()) return std::nullopt;
        return static_cast<int>(found - voices_.begin());
    }

    std::array<int, 32> voices_{};
    std::map<std::string, Sound> sounds_;
    std::jthread loader_;
};

}  // namespace

std::unique_ptr<Speaker> Speaker::open(const EngineOptions& options) {
    constexpr int sample_rate = 44100;
    constexpr int buffer_samples = 1024;
    if (!options.sound) return std::make_unique<Speaker>();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(sample_rate, AUDIO_S16SYS, 2, buffer_samples) != 0) {
        Log::warning(std::string("Playing without sound: ") + SDL_GetError());
        return std::make_unique<Speaker>();
    }
    Mix_Init(MIX_INIT_OGG);
    Mix_MasterVolume(MIX_MAX_VOLUME);
    return std::make_unique<MixerSpeaker>(options.generated_folder + "/sounds");
}

}  // namespace ombrevale
