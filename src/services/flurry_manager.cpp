/*
 * Sets up the local analytics service, then adds the game's state to each event and sends it on.
 * onCreate makes the service and gathers the language and device texts, which stay fixed from then
 * on. onStart gives the service its key and subscribes flush to the save signal. logEvent and
 * flush do nothing while there is no service.
 */
#include "services/flurry_manager.h"

#include "flow/central.h"
#include "flow/moon.h"
#include "flow/peripheral.h"
#include "flow/util/manager.h"
#include "platform/data/json.h"
#include "platform/data/resources.h"
#include "platform/data/terms.h"
#include "platform/system/device.h"
#include "platform/system/files.h"
#include "saves/multi_level_state_saver.h"
#include "services/local_analytics.h"

namespace ombrevale {

namespace {

const char* platformName() {
    switch (Device::platform()) {
        case PlatformKind::Android: return "Android";
        case PlatformKind::IOS: return "iOS";
        default: return "Desktop";
    }
}

const char* systemLanguageName() {
    switch (Terms::systemLanguage()) {
        case Language::Portuguese: return "Portuguese";
        case Language::Korean: return "Korean";
        default: return "English";
    }
}

}  // namespace

void FlurryManager::onCreate() {
    if (!claimInstance()) return;
    object().keepAcrossScenes();
    service = std::make_unique<LocalAnalytics>(Files::dataFolder());
    // Neither changes while the game runs, and asking the system for the machine's name is a call into the kernel.
    language = systemLanguageName();
    const std::string device_type = Device::platform() == PlatformKind::Desktop ? "Desktop" : "Handheld";
    device = device_type + " " + Device::name() + " " + Device::model();
}

void FlurryManager::onStart() {
    // A component that could not claim the instance left onCreate early and has no service, so it
    // neither starts nor subscribes.
    if (!service) return;
    ENABLED = true;
    // The result of platformName is the look-up key here, so its texts must match the entries
    // under "api_keys".
    const std::string& key = Resources::json("settings/services").at("api_keys").at(platformName()).asText();
    service->start({key, Device::appVersion(), logging});
    MultiLevelStateSaver::onSaveCompleteStartWave.subscribe(this, &FlurryManager::flush);
}

void FlurryManager::flush() const {
    if (service) service->flush();
}

void FlurryManager::logEvent(PlayerEvent label, bool midlevel, Tracker::Attributes attributes,
                             const Tracker::Metrics& metrics) const {
    if (!ENABLED || !service) return;

    AnalyticsService::Parameters parameters = std::move(attributes);
    // Written after the caller's attributes are taken over, so a caller's own "language" or
    // "level" is replaced.
    parameters["language"] = language;
    // Without a Central the level is sent as -1.
    parameters["level"] = std::to_string(manager<Central>() ? Central::Instance->current_lvl : -1);
    if (midlevel && manager<Peripheral>() && manager<Moon>()) {
        parameters["health"] = toText(Peripheral::Instance->GetHealth());
        parameters["wave_time"] = toText(Moon::Instance->TIME);
        parameters["difficulty"] = enumName(Peripheral::Instance->difficulty);
    }
    parameters["device"] = device;
    // Metrics go in last and win over an earlier parameter of the same name.
    for (const auto& [key, metric] : metrics) parameters[key] = toText(metric);
    service->send(enumName(label), parameters);
}

}  // namespace ombrevale
