#pragma once

#include <string>
#include <string_view>
#include <vector>

// Text is UTF-8, and is measured and cut by characters. Letter case is folded for ASCII only.
namespace ombrevale {

std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);
int characterCount(std::string_view text);
std::string firstCharacters(std::string_view text, int count);

std::string toLower(std::string_view text);
bool equalsIgnoringCase(std::string_view a, std::string_view b);
bool containsText(std::string_view text, std::string_view part);
std::string_view trimmed(std::string_view text);
std::string replaceAll(std::string text, std::string_view from, std::string_view to);
/// Keeps empty pieces, so there is always one more piece than separators.
std::vector<std::string> split(std::string_view text, char separator);

}  // namespace ombrevale
