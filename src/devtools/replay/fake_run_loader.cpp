#include "devtools/replay/fake_run_loader.h"

#include <fmt/format.h>

#include <filesystem>

#include "devtools/replay/csv_parser.h"
#include "devtools/replay/player_simulator.h"
#include "platform/system/files.h"
#include "platform/widgets/button.h"
#include "services/local_analytics.h"

namespace ombrevale {
namespace {

using Rows = FakeRunLoader::Rows;

bool isLoad(const MyPlayerEvent& row) {
    return row.eventtype == PlayerEvent::LoadGame;
}

Rows pickPlayThrough(const Rows& rows, std::optional<int> wanted) {
    // The export of a single run may come in any order.
    if (std::ranges::count_if(rows, isLoad) <= 1) return wanted.value_or(0) == 0 ? rows : Rows{};

    std::vector<Rows::const_iterator> starts;
    for (auto row = rows.begin(); row != rows.end(); ++row) {
        if (isLoad(*row) && row->attribute_1.ends_with("|BeginningOfLevel")) starts.push_back(row);
    }
    const auto index = wanted.value_or(static_cast<int>(starts.size()) - 1);
    if (index < 0 || index >= std::ssize(starts)) return {};
    return {starts[index], std::find_if(starts[index] + 1, rows.end(), isLoad)};
}

/// A merge sort, from runs of one row up: stable, n log n, and it ends with every row in place whatever the
/// comparison answers, which mixes two clocks and so is no order that the standard sorts may be given.
void sortRows(Rows& rows) {
    Rows merged(rows.size());
    for (std::size_t width = 1; width < rows.size(); width *= 2) {
        for (std::size_t begin = 0; begin < rows.size(); begin += 2 * width) {
            const std::size_t middle = std::min(begin + width, rows.size());
            const std::size_t end = std::min(begin + 2 * width, rows.size());
            std::size_t left = begin;
            std::size_t right = middle;
            for (std::size_t out = begin; out < end; ++out) {
                // A tie keeps the earlier row first.
                const bool take_right = left == middle || (right < end && rows[left].CompareTo(rows[right]) > 0);
                merged[out] = std::move(rows[take_right ? right++ : left++]);
            }
        }
        std::swap(rows, merged);
    }
}

}  // namespace

void FakeRunLoader::Load() {
    // No larger than the game writes them.
    const std::optional<std::string> text =
        Files::read(std::filesystem::path(Files::dataFolder()) / file, LocalAnalytics::default_size_cap);
    std::vector<int> first_lines;
    const std::vector<CsvParser2::Row> lines = CsvParser2::Parse(text.value_or(""), first_lines);
    Rows rows;
    for (std::size_t i = 1; i < lines.size(); ++i) rows.push_back(MyPlayerEvent::read(lines[i], first_lines[i]));
    rowList = pickPlayThrough(rows, play_through);
    // Only the play-through's own rows count: those of the others are never replayed.
    const auto damaged =
        std::ranges::find_if(rowList, [](const MyPlayerEvent& row) { return !row.unreadable.empty(); });
    unreadable_ = damaged == rowList.end() ? std::optional<std::string>{}
                                           : fmt::format("line {} holds {}", damaged->line, damaged->unreadable);
    sortRows(rowList);
    isLoaded = text.has_value();
}

void FakeRunLoader::Replay() {
    if (!my_simulator) return;
    const auto& runs = my_simulator->runs;
    my_simulator->RunMe(static_cast<int>(std::ranges::find(runs, Ref<FakeRunLoader>(this)) - runs.begin()));
}

void FakeRunLoader::showButton(bool show) const {
    if (button) button->object().setActive(show);
}

void FakeRunLoader::setSimulator(PlayerSimulator& simulator) {
    my_simulator = &simulator;
}

FakeRunLoader::Found FakeRunLoader::findEventType(PlayerEvent find, const std::string& attribute_1) const {
    const auto found = std::ranges::find_if(
        rowList, [&](const MyPlayerEvent& row) { return row.eventtype == find && row.attribute_1 == attribute_1; });
    return found == rowList.end() ? nullptr : &*found;
}

}  // namespace ombrevale
