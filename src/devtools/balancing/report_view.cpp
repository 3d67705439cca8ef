/*
 * Turns comma-separated text into columns of cells, which go either into text widgets or into one
 * aligned block of plain text. Both ways share the same parsing and rounding, so they show the
 * same figures.
 */
#include "devtools/balancing/report_view.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/core/strings.h"
#include "platform/widgets/text.h"

namespace ombrevale {
namespace {

using Column = std::vector<std::string>;

/// A column with any fraction in it gets two decimals throughout, so that its figures line up.
void roundFigures(Column& column) {
    // One fraction is enough: "3" and "0.5" become "3.00" and "0.50", while a cell that does not
    // parse, such as a heading, stays as it is.
    if (std::ranges::none_of(column, [](const std::string& cell) { return containsText(cell, "."); })) return;
    for (std::string& cell : column) {
        if (const std::optional<float> figure = parseFloat(cell)) cell = fmt::format("{:.2f}", *figure);
    }
}

// The first line sets the number of columns. Shorter lines are padded with empty cells and surplus
// cells are dropped, so all columns have equal length.
std::vector<Column> columnsOf(const std::string& report) {
    std::vector<Column> columns;
    for (const std::string& line : split(trimmed(report), '\n')) {
        const std::vector<std::string> cells = split(line, ',');
        if (columns.empty()) columns.resize(cells.size());
        for (std::size_t i = 0; i < columns.size(); ++i) columns[i].push_back(i < cells.size() ? cells[i] : "");
    }
    std::ranges::for_each(columns, roundFigures);
    return columns;
}

}  // namespace

void ReportView::show(const std::string& report) const {
    const std::vector<Column> table = columnsOf(report);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        // Widgets beyond the table are emptied, so a wider report shown before leaves nothing
        // behind.
        columns[i]->text = i < table.size() ? fmt::format("{}", fmt::join(table[i], "\n")) : "";
    }
}

std::string ReportView::asText(const std::string& report) {
    constexpr std::size_t gap = 2;
    std::vector<std::string> lines;
    for (const Column& column : columnsOf(report)) {
        // The longest cell plus the gap: "Wave" over "10" gives a width of 6, with both aligned
        // right.
        const std::size_t width = std::ranges::max(column, {}, &std::string::size).size() + gap;
        lines.resize(column.size());
        for (std::size_t row = 0; row < column.size(); ++row) lines[row] += fmt::format("{:>{}}", column[row], width);
    }
    return fmt::format("{}\n", fmt::join(lines, "\n"));
}

}  // namespace ombrevale
