#include "services/local_analytics.h"

#include <fmt/chrono.h>

#include <chrono>

#include "platform/core/engine_local.h"
#include "platform/core/log.h"
#include "platform/core/strings.h"
#include "platform/system/files.h"

namespace ombrevale {

namespace {

constexpr const char* header = "event,attribute_1,attribute_2,metric_1,metric_2,wave_time,time\n";

EngineLocal<int> failed_writes;

std::string asField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    return '"' + replaceAll(text, "\"", "\"\"") + '"';
}

}  // namespace

/// To the millisecond, since a replay orders the events of one pause by it. A busy wave sends several events in a
/// second, and the local time of that second is worked out once.
std::string LocalAnalytics::timeStamp() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t second = system_clock::to_time_t(now);
    if (stamp_.empty() || second != stamped_second_) {
        stamp_ = fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::localtime(second));
        stamped_second_ = second;
    }
    const auto millisecond = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    return fmt::format("{}.{:03}", stamp_, millisecond);
}

LocalAnalytics::LocalAnalytics(const std::string& folder, std::size_t size_cap)
    : path_(folder + "/analytics.csv"), old_path_(folder + "/analytics.old.csv"), size_cap_(size_cap) {}

LocalAnalytics::~LocalAnalytics() {
    flush();
}

void LocalAnalytics::send(const std::string& event, const Parameters& parameters) {
    std::string row = asField(event) + ",";
    for (const char* column : {"attribute_1", "attribute_2", "metric_1", "metric_2", "wave_time"}) {
        if (const auto value = parameters.find(column); value != parameters.end()) row += asField(value->second);
        row += ",";
    }
    row += timeStamp() + "\n";
    if (logging_) Log::info(row);

    waiting_bytes_ += row.size();
    rows_.push_back(std::move(row));
    if (waiting_bytes_ >= largest_batch) flush();
}

int LocalAnalytics::failedWrites() {
    return *failed_writes;
}

void LocalAnalytics::write(const std::string& block) {
    // The files layer says why.
    if (!block.empty() && !Files::append(path_, block)) ++*failed_writes;
}

bool LocalAnalytics::makeWay() {
    if (stuck_) return false;
    if (Files::rename(path_, old_path_)) return true;
    stuck_ = true;
    ++*failed_writes;
    Log::error(
        fmt::format("{} is full and could not make way for a new one, so the rows beyond it are dropped.", path_));
    return false;
}

/// Each row is weighed against the cap on its own, as if it were written alone.
void LocalAnalytics::flush() {
    if (rows_.empty()) return;
    std::size_t size = Files::size(path_);
    std::string block;
    for (const std::string& row : rows_) {
        if (size + block.size() > 0 && size + block.size() + row.size() > size_cap_) {
            write(block);
            size += block.size();
            block.clear();
            if (!makeWay()) continue;
            size = 0;
        }
        if (size + block.size() == 0) block = header;
        block += row;
    }
    write(block);
    rows_.clear();
    waiting_bytes_ = 0;
}

}  // namespace ombrevale
