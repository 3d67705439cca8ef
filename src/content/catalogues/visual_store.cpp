/*
 * Holds the tints of each landscape by time of day in a table built at compile time, and finds the
 * entry for a given pair. The comparison in `TimeOfDay` treats dawn and dusk as one, so the table
 * lists Dawn rows only and a look-up for Dusk finds them too.
 */
#include "content/catalogues/visual_store.h"

#include <fmt/core.h>

#include <array>

#include "platform/core/log.h"

namespace ombrevale {

namespace {

using enum EnvType;
using enum TimeName;

constexpr Color white = Color::white();
constexpr Color clear = Color::clear();
constexpr Color forest_island = Color::fromBytes(255, 255, 255, 90);
constexpr Color forest_island_at_night = Color::fromBytes(219, 219, 219, 90);
constexpr Color desert_island = Color::fromBytes(255, 255, 255, 181);
constexpr Color forest_at_night = Color::fromBytes(170, 161, 238);
// Given as fractions because blue goes above 1, which a byte channel cannot express; red and green
// are 198 and 196 out of 255.
constexpr Color forest_at_dawn{198.0f / 255, 196.0f / 255, 1.0811965f, 1};
constexpr Color desert_at_night = Color::fromBytes(160, 159, 193);
constexpr Color desert_at_dawn = Color::fromBytes(215, 221, 246);
constexpr Color bright_glow = Color::fromBytes(255, 255, 255, 214);
constexpr Color faint_glow = Color::fromBytes(255, 255, 255, 151);

// clang-format off
constexpr auto initSettings() { return std::to_array<TimeOfDay>({
    //                  islands                 background       glow
    {Day,   Forest,     forest_island,          white,           clear},
    {Night, Forest,     forest_island_at_night, forest_at_night, bright_glow},
    {Dawn,  Forest,     forest_island,          forest_at_dawn,  faint_glow},
    {Day,   Desert,     desert_island,          white,           clear},
    {Night, Desert,     desert_island,          desert_at_night, white},
    {Dawn,  Desert,     desert_island,          desert_at_dawn,  clear},
    {Day,   DarkForest, forest_island,          white,           clear},
    {Night, DarkForest, forest_island_at_night, white,           white},
    {Dawn,  DarkForest, forest_island,          white,           faint_glow},
    {Day,   DarkDesert, desert_island,          white,           clear},
    {Night, DarkDesert, desert_island,          white,           white},
}); }
// clang-format on

constexpr auto times = initSettings();

}  // namespace

bool TimeOfDay::timeNameEqual(TimeName a, TimeName b) {
    // The pair is checked both ways round, so the order of the arguments does not matter.
    return a == b || (a == Dawn && b == Dusk) || (a == Dusk && b == Dawn);
}

TimeOfDay VisualStore::getTimeOfDay(EnvType env, TimeName time) {
    for (const TimeOfDay& entry : times) {
        // The first match wins, and the entry is returned by value, so callers may change their
        // copy without touching the table.
        if (entry.equals(time, env)) return entry;
    }
    Log::error(fmt::format("Could not find a time of day for {} {}\n!!", enumName(env), enumName(time)));
    // This default is labelled Day and Forest whatever was asked for, so its `name` and `envType`
    // need not match the request.
    return {};
}

}  // namespace ombrevale
