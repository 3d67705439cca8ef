/*
 * Turns the fields of a recorded row into an event and compares two events for sorting. Fields are
 * read by position: type, two attributes, three figures and a date. A row may end early, and a
 * figure that is no number ends the reading with a note of what was wrong, whereas an unknown type
 * or date falls back to its default.
 */
#include "devtools/replay/my_player_event.h"

#include <fmt/format.h>

#include <ctime>
#include <optional>
#include <utility>

#include "platform/core/numbers.h"
#include "platform/core/strings.h"

namespace ombrevale {
namespace {

/// The game's own form, "2026-01-31 14:05:09.250", and the others that spreadsheets and exports write.
std::optional<MyPlayerEvent::Moment> parseMoment(const std::string& text) {
    using namespace std::chrono;
    // The order matters, because strptime accepts a form that matches only the start of the text.
    // With "%R" ahead of "%T" the seconds would be dropped, and with "%T" ahead of "%p" an
    // afternoon hour would be read as a morning one.
    for (const char* form :
         {"%Y-%m-%d %T", "%Y-%m-%dT%T", "%m/%d/%Y %I:%M:%S %p", "%m/%d/%Y %T", "%Y-%m-%d %R", "%m/%d/%Y %R"}) {
        std::tm parts{};
        const char* rest = strptime(text.c_str(), form, &parts);
        if (!rest) continue;
        const float fraction = *rest == '.' ? parseFloat('0' + replaceAll(rest, "Z", "")).value_or(0) : 0;
        // What follows the seconds, such as ".250", becomes 0.250 and so 250 ms. timegm reads the
        // parts as UTC, so the result does not depend on the machine's time zone.
        return MyPlayerEvent::Moment{seconds{timegm(&parts)}} + milliseconds{roundToInt(fraction * 1000)};
    }
    return std::nullopt;
}

template <class Value>
int order(const Value& mine, const Value& theirs) {
    return mine < theirs ? -1 : theirs < mine ? 1 : 0;
}

}  // namespace

MyPlayerEvent MyPlayerEvent::read(const std::vector<std::string>& fields, int line) {
    MyPlayerEvent row;
    row.line = line;
    // The default is true, so it is cleared first: a row that ends before metric_1, or has an
    // unreadable one, then counts as naming no level.
    row.level_given = false;
    auto field = fields.begin();
    if (field == fields.end()) return row;
    row.eventtype = enumFromName<PlayerEvent>(*field++).value_or(PlayerEvent::Null);
    for (std::string* attribute : {&row.attribute_1, &row.attribute_2}) {
        if (field == fields.end()) return row;
        *attribute = *field++;
    }
    constexpr std::pair<const char*, float MyPlayerEvent::*> figures[] = {{"metric_1", &MyPlayerEvent::metric_1},
                                                                          {"metric_2", &MyPlayerEvent::metric_2},
                                                                          {"wave_time", &MyPlayerEvent::wave_time}};
    for (const auto& [name, figure] : figures) {
        if (field == fields.end()) return row;
        // Not a finite number either: not-a-number would replay as 0, and too large a one as the largest.
        if (!field->empty() && !parseFloat(*field)) {
            row.unreadable = fmt::format("\"{}\" as its {}, which is no number", *field, name);
            return row;
        }
        // A blank is allowed and reads as 0, so this flag is what tells it from a written 0.
        if (figure == &MyPlayerEvent::metric_1) row.level_given = !field->empty();
        row.*figure = parseFloat(*field++).value_or(0);
    }
    // A date in no known form leaves Moment::min(), which sorts the row ahead of dated ones when
    // dates are compared.
    if (field != fields.end()) row.eventtime = parseMoment(*field).value_or(row.eventtime);
    return row;
}

std::string MyPlayerEvent::toString() const {
    return fmt::format("{} | {} | {} | {} | {} | {} | {}", enumName(eventtype), attribute_1, attribute_2,
                       toText(metric_1), toText(metric_2), toText(wave_time), event_complete ? "True" : "False");
}

int MyPlayerEvent::CompareTo(const MyPlayerEvent& other) const {
    // A wave_time of 0 means no wave clock. Mixing the clocks can form a circle: take A at wave
    // time 5 and 10:00, B at 0 and 10:01, C at 3 and 10:02. A precedes B and B precedes C by date,
    // yet C precedes A by wave time.
    return wave_time != 0 && other.wave_time != 0 ? order(wave_time, other.wave_time)
                                                  : order(eventtime, other.eventtime);
}

}  // namespace ombrevale
