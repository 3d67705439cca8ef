/*
 * Converts UTF-8 to code points and back, and searches, trims, replaces and splits text. Counting
 * and cutting decode the whole text first, so a character of several bytes counts once and is not
 * cut in half. The other helpers compare bytes.
 */
#include "platform/core/strings.h"

#include <algorithm>
#include <bit>

namespace ombrevale {
namespace {

constexpr char32_t replacement_character = 0xfffd;

bool isContinuation(char byte) {
    return (byte & 0xc0) == 0x80;
}

char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string result;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        // The leading one bits give the sequence length: 0 for ASCII, 2 to 4 for a lead byte, 1
        // for a stray continuation byte. For C3 A9 the length is 2 and the mask 0x1f leaves 3; the
        // loop then makes 3 << 6 | 0x29, which is 0xe9.
        const int length = std::countl_one(lead);
        char32_t code = lead & (0x7fU >> length);
        int missing = std::max(0, length - 1);
        // A byte that is no continuation stays unread and starts the next character, so a sequence
        // cut short does not swallow what follows it.
        for (; missing > 0 && i < text.size() && isContinuation(text[i]); --missing)
            code = code << 6 | (text[i++] & 0x3f);
        const bool sound = missing == 0 && length != 1 && length <= 4;
        result.push_back(sound ? code : replacement_character);
    }
    return result;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string result;
    for (const char32_t code : text) {
        const int extra = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
        // The cast keeps the low byte of the shifted ones: 0xc0, 0xe0 or 0xf0 for one, two or
        // three extra bytes.
        const unsigned lead = extra == 0 ? 0 : 0xff80U >> extra;
        result.push_back(static_cast<char>(lead | code >> (6 * extra)));
        for (int i = extra - 1; i >= 0; --i) result.push_back(static_cast<char>(0x80 | (code >> (6 * i) & 0x3f)));
    }
    return result;
}

int characterCount(std::string_view text) {
    return static_cast<int>(decodeUtf8(text).size());
}

std::string firstCharacters(std::string_view text, int count) {
    return encodeUtf8(decodeUtf8(text).substr(0, std::max(0, count)));
}

std::string toLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), lowerAscii);
    return result;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, lowerAscii, lowerAscii);
}

bool containsText(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return text.substr(0, 0);
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty pattern is found at every position, so the loop below would never end.
    if (from.empty()) return text;
    // The search resumes behind the inserted text, so replacing "a" by "aa" ends too.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

}  // namespace ombrevale
