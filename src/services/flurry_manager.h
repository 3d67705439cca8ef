#pragma once

#include <memory>
#include <string>

#include "platform/scene/component.h"
#include "services/analytics_service.h"
#include "services/tracker.h"

namespace ombrevale {

/// The analytics adapter: completes each event with the state of the game and hands it to the service.
class FlurryManager final : public Component, public Single<FlurryManager> {
public:
    bool ENABLED = true;
    std::unique_ptr<AnalyticsService> service;  ///< The local one unless it is replaced before the start.

    /// Go through `Tracker::Log`, which trims the attributes.
    void logEvent(PlayerEvent label, bool midlevel, Tracker::Attributes attributes,
                  const Tracker::Metrics& metrics) const;
    /// Go through `Tracker::Flush`.
    void flush() const;

private:
    void onCreate() override;
    void onStart() override;

    bool logging = false;
    std::string language;
    std::string device;

    DESCRIBE_FIELDS(FlurryManager, (), logging)
};

}  // namespace ombrevale
