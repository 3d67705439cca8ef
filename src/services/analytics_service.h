#pragma once

#include <map>
#include <string>

namespace ombrevale {

/// Where analytics events go.
class AnalyticsService {
public:
    using Parameters = std::map<std::string, std::string>;

    /// What the service is told once, before the first event.
    struct Session {
        std::string api_key;
        std::string version;
        bool logging = false;  ///< Echo every event in the game's log.
    };

    virtual ~AnalyticsService() = default;
    virtual void start(const Session& session) = 0;
    virtual void send(const std::string& event, const Parameters& parameters) = 0;
    /// Hands on whatever the service still holds back. It is asked at the end of a level, at a pause and at the exit.
    virtual void flush() {}
};

}  // namespace ombrevale
