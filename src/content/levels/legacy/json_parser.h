#pragma once

#include <map>
#include <string>
#include <string_view>

namespace ombrevale {

/// An entry of a line in the old level format. Every value is text.
struct JSONObject {
    using Dictionary = std::map<std::string, JSONObject>;

    std::string key;
    std::string value;
    Dictionary dict;  ///< The entries of a nested object or list.
};

/// Reads one line of the old level format, which looks like JSON but knows only quoted values.
class JSONParser {
public:
    JSONObject::Dictionary root;

    explicit JSONParser(std::string_view line);

    /// Answers the index of the closing bracket, or 0 when the text ends first.
    int parse(JSONObject::Dictionary& entries) const { return parse(entries, 0, 0); }

private:
    int parse(JSONObject::Dictionary& entries, std::size_t from, int depth) const;

    std::string json;
};

}  // namespace ombrevale
