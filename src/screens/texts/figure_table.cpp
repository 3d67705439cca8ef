/*
 * Rewrites a description line by line, turning labelled figures into tab-separated rows and blank
 * lines into half-height gaps.
 */
#include "screens/texts/figure_table.h"

#include "platform/core/strings.h"

namespace ombrevale {

namespace {

constexpr const char* half_line = "<size=50%>\n</size>";

std::string tableRow(std::string_view line) {
    const std::size_t colon = line.find(": ");
    if (colon == std::string_view::npos) return std::string{line};

    const std::string figures{trimmed(line.substr(colon + 1))};
    // Only a value that starts with a digit or a minus becomes a row: "Range: 12 -> 20" gives
    // "Range", a tab and a bold "12 → 20", while "Note: slow" stays as it is.
    if (figures.find_first_of("-0123456789") != 0) return std::string{line};
    return std::string{line.substr(0, colon)} + "\t<b>" + replaceAll(figures, "->", "→") + "</b>";
}

}  // namespace

std::string asFigureTable(const std::string& description) {
    std::string table;
    for (const std::string& line : split(trimmed(description), '\n')) {
        table += trimmed(line).empty() ? half_line : tableRow(trimmed(line)) + '\n';
    }
    return table;
}

}  // namespace ombrevale
