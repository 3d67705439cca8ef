#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Reads comma-separated text.
namespace ombrevale::CsvParser2 {

using Row = std::vector<std::string>;

/// Fields are not trimmed, a blank line is a row without fields, and a line break inside quotes reads as "\r\n".
std::vector<Row> Parse(std::string_view text);
/// The same, and for each row the line where it begins, counting from 1.
std::vector<Row> Parse(std::string_view text, std::vector<int>& first_lines);

}  // namespace ombrevale::CsvParser2
