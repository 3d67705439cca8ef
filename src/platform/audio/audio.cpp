/*
 * Turns sound names into files, lengths and numbered voices for the current engine's speaker. A
 * sound exists when its length, read from the Ogg file and then cached, is above zero. Sources and
 * pools draw their voice numbers from one shared counter, so either can stop its own playing
 * without touching the other's.
 */
#include "platform/audio/audio.h"

#include <fmt/format.h>

#include <cstring>
#include <limits>
#include <map>

#include "platform/audio/speaker.h"
#include "platform/core/engine_local.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/engine.h"
#include "platform/system/files.h"

namespace ombrevale {
namespace {

EngineLocal<float> master_volume{1};
EngineLocal<int> last_voice;
EngineLocal<std::map<std::string, double, std::less<>>> lengths;

Speaker& speaker() {
    return Engine::current().speaker();
}

std::string fileOf(std::string_view sound) {
    return fmt::format("{}/sounds/{}.ogg", Engine::current().options().generated_folder, sound);
}

/// The number that stands `offset` bytes after a place in a file; 0 when that is outside it.
template <class Number>
Number numberAt(const std::string& bytes, std::size_t place, std::size_t offset) {
    Number number = 0;
    // A failed search passes npos as `place`; testing it first keeps the sum from wrapping round
    // to a valid offset.
    if (place < bytes.size() && place + offset + sizeof number <= bytes.size())
        std::memcpy(&number, &bytes[place + offset], sizeof number);
    return number;
}

/// In seconds; 0 for a missing sound. An Ogg file's last page counts its samples, and its first has their rate.
double lengthOf(std::string_view sound) {
    // A missing sound is cached as 0 too, so a file added later goes unnoticed until the engine
    // ends.
    if (const auto known = lengths->find(sound); known != lengths->end()) return known->second;
    const std::string bytes = Files::exists(fileOf(sound)) ? Files::read(fileOf(sound)).value_or("") : "";
    // A 7-byte marker, a 4-byte version and a channel-count byte precede the rate, hence 12.
    const auto rate = numberAt<std::uint32_t>(bytes, bytes.find("\x01vorbis"), 12);
    // In a page header, the 4-byte mark, a version byte and a flags byte precede the sample count,
    // hence 6.
    const auto samples = numberAt<std::int64_t>(bytes, bytes.rfind("OggS"), 6);
    // For example, 88200 samples at a rate of 44100 last 2 seconds.
    return (*lengths)[std::string(sound)] = rate == 0 ? 0 : static_cast<double>(samples) / rate;
}

bool required(std::string_view sound) {
    if (!Audio::exists(sound)) Log::fault(fmt::format("There is no sound \"{}\"", sound));
    return Audio::exists(sound);
}

int startVoice(std::string_view sound, float volume, bool loop) {
    // Counting up first makes 1 the first voice, which leaves 0 to mean that nothing plays.
    speaker().play(++*last_voice, fileOf(sound), volume, loop);
    return *last_voice;
}

}  // namespace

bool Audio::exists(std::string_view sound) {
    return lengthOf(sound) > 0;
}

float Audio::masterVolume() {
    return *master_volume;
}

void Audio::setMasterVolume(float volume) {
    *master_volume = volume;
    speaker().setMasterVolume(volume);
}

void AudioSource::play() {
    // Stopping comes before the check, so a missing clip still silences the previous one.
    stop();
    if (!required(clip)) return;
    voice_ = startVoice(clip, volume, loop);
    ends_at_ = loop ? std::numeric_limits<double>::infinity() : Time::preciseReal() + lengthOf(clip);
}

void AudioSource::stop() {
    speaker().stop(std::exchange(voice_, 0));
}

bool AudioSource::isPlaying() const {
    return voice_ != 0 && Time::preciseReal() < ends_at_;
}

void AudioSource::setVolume(float value) {
    volume = clamp01(value);
    // The value is kept even when nothing plays, and the next `play` starts with it.
    speaker().setVolume(voice_, volume);
}

int SoundPool::load(std::string_view sound) {
    if (!required(sound)) return 0;
    sounds_.emplace_back(sound);
    return static_cast<int>(sounds_.size());
}

int SoundPool::play(int sound, float volume, bool loop) const {
    if (sound < 1 || sound > static_cast<int>(sounds_.size())) return 0;
    return startVoice(sounds_[sound - 1], volume, loop);
}

void SoundPool::stop(int stream) {
    speaker().stop(stream);
}

}  // namespace ombrevale
