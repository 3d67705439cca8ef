#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "services/player_event.h"

namespace ombrevale {

/// One row of a recording: an analytics event to be replayed.
struct MyPlayerEvent {
    using Moment = std::chrono::sys_time<std::chrono::milliseconds>;

    PlayerEvent eventtype = PlayerEvent::Null;
    Moment eventtime = Moment::min();
    std::string attribute_1;
    std::string attribute_2;
    float metric_1 = 0;
    float metric_2 = 0;
    float wave_time = 0;
    bool event_complete = false;
    int line = 0;             ///< Where its row begins in the file, for messages.
    std::string unreadable;   ///< A number of its row that could not be read, named; empty when there is none.
    bool level_given = true;  ///< Whether its metric_1, which a LoadGame row holds its level in, was not blank.

    /// The first field that is missing or unreadable leaves itself and the rest at their defaults.
    static MyPlayerEvent read(const std::vector<std::string>& fields, int line = 0);

    std::string toString() const;
    /// By the wave clock when both rows have one, else by date. That is no consistent order: keep it from `std::sort`.
    int CompareTo(const MyPlayerEvent& other) const;
};

}  // namespace ombrevale
