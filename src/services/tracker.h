#pragma once

#include <map>
#include <string>
#include <string_view>

#include "services/player_event.h"

/// The one entry for analytics events and reports of caught errors.
namespace ombrevale::Tracker {

/// Keyed "attribute_1" and "attribute_2".
using Attributes = std::map<std::string, std::string>;
/// Keyed "metric_1" and "metric_2". Every number of the game is a float.
using Metrics = std::map<std::string, float>;

/// Records an event. A mid-level event also carries the castle's health, the wave clock and the difficulty.
void Log(PlayerEvent label, bool midlevel, Attributes attributes = {}, const Metrics& metrics = {});
/// Writes out the events that the service holds back: at the end of a level, at a pause and before a save.
void Flush();
/// Logs an error and records it as an event. Never throws.
void ThrowNonFatal(const std::string& error);

/// Appends to the developer log.
void LogDump(std::string_view what);
/// Writes the whole developer log to "log_dump.txt" and "snapshot" in the save folder.
void EndLog();

/// The local time, as in "14:05:09 20260131".
std::string getDate();

}  // namespace ombrevale::Tracker
