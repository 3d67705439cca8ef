/*
 * Passes game events to the analytics service once their texts fit its limits, and gathers a
 * separate developer log in memory until `EndLog` writes it out. A caught error goes to the
 * ordinary log first, then through `Log` as an event.
 */
#include "services/tracker.h"

#include <fmt/chrono.h>

#include "flow/central.h"
#include "flow/util/get.h"
#include "flow/util/manager.h"
#include "platform/core/engine_local.h"
#include "platform/core/log.h"
#include "platform/core/strings.h"
#include "platform/system/files.h"
#include "screens/level_list.h"
#include "services/flurry_manager.h"

namespace ombrevale::Tracker {

namespace {

// The limit and the cut differ by one: a text of 255 characters passes whole, while one of 256 is
// cut to 254.
constexpr int longest_attribute = 255;
constexpr int cut_length = 254;

EngineLocal<std::string> developer_log;

bool inDevelopmentMode() {
    return Central::Instance && Central::Instance->level_list && Central::Instance->level_list->development_mode;
}

}  // namespace

void Log(PlayerEvent label, bool midlevel, Attributes attributes, const Metrics& metrics) {
    // An event that arrives in development mode or without the service is dropped, not kept for
    // later.
    if (inDevelopmentMode() || !manager<FlurryManager>()) return;
    for (auto& [key, text] : attributes) {
        // An error's text may quote any bytes at all.
        if (label == PlayerEvent::Error) text = encodeUtf8(decodeUtf8(text));
        if (characterCount(text) > longest_attribute) text = firstCharacters(text, cut_length);
    }
    FlurryManager::Instance->logEvent(label, midlevel, std::move(attributes), metrics);
}

void Flush() {
    if (manager<FlurryManager>()) FlurryManager::Instance->flush();
}

void ThrowNonFatal(const std::string& error) {
    ombrevale::Log::error(error);
    try {
        const std::u32string characters = decodeUtf8(error);
        // Split by characters, not bytes, so no character is torn apart. An error of 300
        // characters gives 254 and 46; one of 600 leaves 346 for the second attribute, which `Log`
        // then cuts to 254.
        Attributes attributes{{"attribute_1", encodeUtf8(characters.substr(0, cut_length))}};
        if (characters.size() > cut_length) attributes["attribute_2"] = encodeUtf8(characters.substr(cut_length));
        Log(PlayerEvent::Error, Central::Instance && Central::Instance->state == GameState::InGame, attributes);
    } catch (const std::exception& failure) {
        ombrevale::Log::error(std::string("FAILED to throw a fatal exception: ") + failure.what());
    }
}

void LogDump(std::string_view what) {
    *developer_log += what;
}

void EndLog() {
    // The folder is used as a plain prefix, so a configured location must bring its own closing
    // separator.
    const std::string folder = Get::savegame_location->empty() ? Files::dataFolder() + "/" : *Get::savegame_location;
    for (const char* file : {"log_dump.txt", "snapshot"}) Files::writeAtomically(folder + file, *developer_log);
}

std::string getDate() {
    return fmt::format("{:%H:%M:%S %Y%m%d}", fmt::localtime(std::time(nullptr)));
}

}  // namespace ombrevale::Tracker
