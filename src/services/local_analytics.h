#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "services/analytics_service.h"

namespace ombrevale {

/// The analytics service that sends nothing anywhere: it appends events to a file that `ombrevale replay` can play.
///
/// A full file becomes the one older file, so the two never take more than twice the cap. When it cannot, the rows
/// that would not fit are dropped, and the log says why once.
///
/// A busy wave sends several events a second, so the rows wait in memory and are written together: when they fill a
/// block, when they are flushed, and when the service ends.
class LocalAnalytics final : public AnalyticsService {
public:
    static constexpr std::size_t default_size_cap = 1 << 20;
    /// The most that waits to be written, which is also the most that a crash can lose.
    static constexpr std::size_t largest_batch = 1 << 14;

    /// Writes "analytics.csv", and keeps "analytics.old.csv", in `folder`.
    explicit LocalAnalytics(const std::string& folder, std::size_t size_cap = default_size_cap);
    LocalAnalytics(const LocalAnalytics&) = delete;
    LocalAnalytics& operator=(const LocalAnalytics&) = delete;
    ~LocalAnalytics() override;

    void start(const Session& session) override { logging_ = session.logging; }
    void send(const std::string& event, const Parameters& parameters) override;
    void flush() override;

    /// The writes of rows that failed since the engine started, or that could not be made since the full file could
    /// not make way. The tools count them among their errors.
    static int failedWrites();

private:
    std::string timeStamp();
    void write(const std::string& block);
    /// Makes the full file the older one, and answers whether it could.
    bool makeWay();

    std::string path_;
    std::string old_path_;
    std::size_t size_cap_;
    std::vector<std::string> rows_;  ///< Not yet written.
    std::size_t waiting_bytes_ = 0;
    std::string stamp_;  ///< The local date and time of `stamped_second_`.
    std::time_t stamped_second_ = 0;
    bool logging_ = false;
    bool stuck_ = false;  ///< The full file could not make way, so the rows beyond the cap are dropped.
};

}  // namespace ombrevale
