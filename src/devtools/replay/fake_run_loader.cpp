#include "devtools/replay/fake_run_loader.h"

#include <filesystem>

#include "devtools/replay/csv_parser.h"
#include "devtools/replay/player_simulator.h"
#include "platform/system/files.h"
#include "platform/widgets/button.h"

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

/// An insertion sort: it is stable, and ends whatever the comparison answers.
void sortRows(Rows& rows) {
    for (std::size_t next = 1; next < rows.size(); ++next) {
        for (std::size_t i = next; i > 0 && rows[i - 1].CompareTo(rows[i]) > 0; --i) std::swap(rows[i - 1], rows[i]);
    }
}

}  // namespace

void FakeRunLoader::Load() {
    const std::optional<std::string> text = Files::read(std::filesystem::path(Files::dataFolder()) / file);
    const std::vector<CsvParser2::Row> lines = CsvParser2::Parse(text.value_or(""));
    Rows rows;
    for (std::size_t line = 1; line < lines.size(); ++line) rows.push_back(MyPlayerEvent::read(lines[line]));
    rowList = pickPlayThrough(rows, play_through);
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
