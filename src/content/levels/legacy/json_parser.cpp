/*
 * Turns one line of quoted, bracketed text into nested dictionaries by a single recursive scan. A
 * colon opens an entry under the last quoted text, and the next comma or closing bracket stores
 * the then last quoted text as its value.
 */
#include "content/levels/legacy/json_parser.h"

#include "platform/core/strings.h"

namespace ombrevale {

JSONParser::JSONParser(std::string_view line) : json(line) {
    // The order matters: a lone backslash goes last, or "\n" written as two characters would leave
    // its "n" behind.
    for (const char* noise : {"\\n", "\\t", "\\r", "\t", "\n", "\\"}) json = replaceAll(json, noise, "");
}

int JSONParser::parse(JSONObject::Dictionary& entries, std::size_t from, int depth) const {
    constexpr int max_depth = 64;
    const std::size_t opening = json.find_first_of("{[", from);
    if (opening == std::string::npos || depth > max_depth) return 0;

    JSONObject* open = nullptr;
    std::string last_quoted;
    for (std::size_t i = opening + 1; i < json.size(); ++i) {
        const char mark = json[i];
        if (mark == '"') {
            const std::size_t closing = json.find('"', i + 1);
            if (closing == std::string::npos) return 0;
            last_quoted = json.substr(i + 1, closing - i - 1);
            i = closing;
        } else if (mark == '{' || mark == '[') {
            JSONObject::Dictionary nameless;
            // The nested call starts on this same bracket and answers its closing one, where the
            // scan resumes. Entries of an object without a key land in `nameless` and are dropped.
            i = parse(open ? open->dict : nameless, i, depth + 1);
            if (i == 0) return 0;
            // The entry is complete, so the comma that follows must not give it a value.
            open = nullptr;
        } else if (mark == ':' && !open) {
            open = &(entries[last_quoted] = JSONObject{last_quoted});
        } else if (mark == ',' || mark == '}' || mark == ']') {
            if (open) open->value = last_quoted;
            if (mark != ',') return static_cast<int>(i);
            open = nullptr;
        }
    }
    return 0;
}

}  // namespace ombrevale
