#pragma once

#include <string>

#include "services/analytics_service.h"

namespace ombrevale {

/// The analytics service that sends nothing anywhere: it appends events to a file that `ombrevale replay` can play.
///
/// A full file becomes the one older file, so the two never take more than twice the cap.
class LocalAnalytics final : public AnalyticsService {
public:
    static constexpr std::size_t default_size_cap = 1 << 20;

    /// Writes "analytics.csv", and keeps "analytics.old.csv", in `folder`.
    explicit LocalAnalytics(const std::string& folder, std::size_t size_cap = default_size_cap);

    void start(const Session& session) override { logging_ = session.logging; }
    void send(const std::string& event, const Parameters& parameters) override;

private:
    std::string path_;
    std::string old_path_;
    std::size_t size_cap_;
    bool logging_ = false;
};

}  // namespace ombrevale
