/*
 * Checks the names of save slots before they become file names: first the bytes of a name by
 * themselves, then the name against those before it in the list.
 */
#include "saves/save_names.h"

#include <algorithm>

#include "platform/core/strings.h"
#include "platform/data/json.h"

namespace ombrevale {

bool isPlainFileName(std::string_view name) {
    constexpr unsigned char first_printable = 0x20;
    constexpr unsigned char erase = 0x7f;
    const auto is_plain = [](char character) {
        // Where `char` is signed, a UTF-8 byte such as 0xC3 would be -61 and fail the test against
        // 0x20; unsigned, it is 195 and passes.
        const auto byte = static_cast<unsigned char>(character);
        return byte >= first_printable && byte != erase && character != '/' && character != '\\';
    };
    return !name.empty() && std::ranges::all_of(name, is_plain);
}

std::vector<std::optional<std::string>> saveNameProblems(const std::vector<std::string>& names) {
    std::vector<std::optional<std::string>> problems(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        // As JSON writes it, so that a byte that cannot be seen can be.
        const std::string shown = Json(names[i]).dump();
        const auto same = [&](const std::string& earlier) { return equalsIgnoringCase(earlier, names[i]); };
        if (!isPlainFileName(names[i])) {
            // Looks back only, so of "Slot" and "slot" the first keeps its name and the second
            // gets the problem.
            problems[i] = "the save name " + shown + " is no plain file name";
        } else if (std::any_of(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(i), same)) {
            problems[i] = "the save name " + shown + " is taken already";
        }
    }
    return problems;
}

}  // namespace ombrevale
