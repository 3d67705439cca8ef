/*
 * Reads a level definition into plain records and turns the names in it into enum values on
 * request. `read` fills an `InitLevel`, whose enum members remain text until a getter converts
 * them, so a misspelt name surfaces at the getter and not while reading. Waves are picked by
 * difficulty, with the "null" list as the fallback.
 */
#include "content/levels/init_level.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/strings.h"
#include "platform/data/fields.h"
#include "platform/data/resources.h"

namespace ombrevale {

EnvType InitStats::getEnv() const {
    return enumFromName<EnvType>(env).value_or(EnvType::Default);
}

RuneType InitToy::getRuneType() const {
    const std::optional<RuneType> type = enumFromName<RuneType>(rune_type);
    // Unlike the getters for environment and wish, this one also logs an error, because a toy with
    // no valid rune type is not expected to be asked for it.
    if (!type) Log::error("Attempting to get an invalid runetype from InitToy " + name + "\n");
    return type.value_or(RuneType::Null);
}

InitWave::InitWave(TimeName start, TimeName end, float change_percent, int points, int wait_time,
                   std::vector<InitWavelet> wavelets)
    : time_start(enumName(start)),
      time_end(enumName(end)),
      time_change_percent(change_percent),
      points(points),
      wait_time(wait_time),
      wavelets(std::move(wavelets)) {}

WishType InitWish::getType() const {
    return enumFromName<WishType>(wishtype).value_or(WishType::Null);
}

InitLevel InitLevel::read(const std::string& path) {
    // Not through the cache of parsed files: a designer reloads the waves while the game runs.
    const std::optional<std::string> text = Resources::text(path);
    if (!text) throw DataError("there is no level definition \"" + path + '"');
    return fromJson<InitLevel>(Json::parse(*text, path), {.lenient = true, .exact_keys = true});
}

std::vector<InitWave> InitLevel::_getInitWave(Difficulty type) const {
    // Only the enum's name is lowered, so `type` in the definition has to be in lower case to
    // match. Of two lists with the same type, the first wins.
    const auto found = std::ranges::find(wave_types, toLower(enumName(type)), &InitWaveType::type);
    return found == wave_types.end() ? std::vector<InitWave>{} : found->waves;
}

std::vector<InitWave> InitLevel::getInitWave(Difficulty type) const {
    std::vector<InitWave> waves = _getInitWave(type);
    // A list that is present but empty falls back just like one that is absent.
    if (waves.empty()) waves = _getInitWave(Difficulty::Null);
    if (waves.empty()) {
        Log::error("Could not locate waves of difficulty type " + enumName(type) +
                   ", could not find Null type to default to, got no waves!\n");
    }
    return waves;
}

}  // namespace ombrevale
