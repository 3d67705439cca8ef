/*
 * Turns sound text into damaged text, with each choice drawn from one seeded stream. JSON is
 * parsed, changed as a tree and written out again, while line formats are split, changed piece by
 * piece and rejoined. In either case a small share then gets raw byte damage too. Each change is
 * added to changes_, which the caller can print to explain a failure.
 */
#include "fuzz/mutator.h"

#include <fmt/format.h>

#include <map>

#include "platform/core/strings.h"
#include "platform/data/json.h"

namespace ombrevale {
namespace {

constexpr int most_changes = 4;
constexpr float share_of_broken_syntax = 0.08f;

// Kept as text because changeLines() inserts them as they are, while oddValueLike() parses them
// first.
constexpr const char* odd_numbers[] = {"0",    "1",     "-1",      "2",          "-2",          "3",    "5",
                                       "7",    "12",    "30",      "100",        "-100",        "0.5",  "1e-30",
                                       "1e-6", "65536", "1000000", "2147483647", "-2147483648", "3e38", "-3e38"};
constexpr const char* odd_texts[] = {"", " ", "Null", "null", "..", ".", "/", "../../x", "$x", "{}{0}%s", "꿈é", "-1"};
constexpr const char* odd_values[] = {"null", "true", "0", "\"x\"", "[]", "{}", "[null]", "[{}]", "[0,0]", "9e18"};

/// The values of a tree, by the key that they stand under. The items of a list count as one more key.
using Places = std::map<std::string, std::vector<Json*>>;

// For {"a": [{"b": 1}]} the root is filed under "", the list under "a", its object under "a[]" and
// the 1 under "b". The pointers lead into the tree and hold only until its shape changes, so
// changeTree() collects anew each time.
void collect(Json& value, const std::string& key, Places& places) {
    places[key].push_back(&value);
    if (value.isArray()) {
        for (Json& item : value.items()) collect(item, key + "[]", places);
    } else if (value.isObject()) {
        for (Json::Member& member : value.members()) collect(member.value, member.key, places);
    }
}

Json parsed(const char* text) {
    return Json::parse(text, "an odd value");
}

}  // namespace

std::string Mutator::damageJson(const std::string& text) {
    Json root = Json::parse(text, "the sound input");
    // The upper bound of integer() is excluded, so this makes 1 to 4 changes.
    for (int count = random_.integer(1, most_changes + 1); count > 0; --count) changeTree(root);
    std::string damaged = root.dump(1);
    if (chance(share_of_broken_syntax)) changeBytes(damaged);
    return damaged;
}

std::string Mutator::damageLines(const std::string& text) {
    std::vector<std::string> lines = split(text, '\n');
    for (int count = random_.integer(1, most_changes + 1); count > 0; --count) changeLines(lines);
    std::string damaged = fmt::format("{}", fmt::join(lines, "\n"));
    if (chance(2 * share_of_broken_syntax)) changeBytes(damaged);
    return damaged;
}

const std::string& Mutator::pick(const std::vector<std::string>& files) {
    const std::string& file = anyOf(files);
    changes_ += "in " + file + '\n';
    return file;
}

void Mutator::changeTree(Json& root) {
    Places places;
    collect(root, "", places);
    // By key first, so that a field written once is hit as often as one written a hundred times.
    const auto anyKey = [&] { return std::next(places.begin(), random_.integer(0, static_cast<int>(places.size()))); };
    auto& [key, values] = *anyKey();
    Json& value = *anyOf(values);
    const bool was_plain = !value.isArray() && !value.isObject();
    // Copies are passed because the chosen relative or stranger may be this very value or lie
    // inside it, and would change or vanish during the assignment.
    changeValue(value, Json(*anyOf(values)), Json(*anyOf(anyKey()->second)));

    const bool everywhere = was_plain && chance(0.5f);
    changes_ += fmt::format("{}\"{}\": {}\n", everywhere ? "every " : "", key, firstCharacters(value.dump(), 100));
    if (!everywhere) return;
    const Json changed = value;
    // Only plain values are overwritten. Replacing a list or an object would destroy what it
    // contains, and a later pointer in this list could lead there.
    std::erase_if(values, [](const Json* other) { return other->isArray() || other->isObject(); });
    for (Json* other : values) *other = changed;
}

void Mutator::changeValue(Json& value, const Json& relative, const Json& stranger) {
    const auto dropOrRepeat = [this](auto& entries) {
        const auto entry = entries.begin() + random_.integer(0, static_cast<int>(entries.size()));
        // The inserted copy may come from any entry, not just the one at this position. In an
        // object it repeats a key.
        chance(0.5f) ? entries.erase(entry) : entries.insert(entry, std::decay_t<decltype(*entry)>(anyOf(entries)));
    };
    // Each chance is drawn only if the branches before it were passed over. An odd value comes up
    // in 6% of cases, a differing relative in 0.94 * 0.3, about 28%, and a stranger of the same
    // kind in 0.658 * 0.3, about 20%.
    if (chance(0.06f)) {
        value = parsed(anyOf(odd_values));
    } else if (chance(0.3f) && relative.dump() != value.dump()) {
        value = relative;
    } else if (chance(0.3f) && stranger.kind() == value.kind()) {
        value = stranger;
    } else if (value.isArray() && !value.items().empty() && chance(0.8f)) {
        dropOrRepeat(value.items());
    } else if (value.isObject() && !value.members().empty() && chance(0.8f)) {
        dropOrRepeat(value.members());
    } else {
        value = oddValueLike(value);
    }
}

Json Mutator::oddValueLike(const Json& value) {
    switch (value.kind()) {
        case Json::Kind::Bool: return !value.asBool();
        case Json::Kind::Text: return anyOf(odd_texts);
        case Json::Kind::Array: return Json::array();
        case Json::Kind::Object: return Json::object();
        default: return parsed(anyOf(odd_numbers));
    }
}

void Mutator::changeLines(std::vector<std::string>& lines) {
    std::string& line = anyOf(lines);
    // A copy, since both draws may pick the same line, which is overwritten below.
    const std::string other = anyOf(lines);
    if (chance(0.25f)) {
        line = chance(0.5f) ? other : "";
    } else {
        // Splitting {"cost":"12"} at the quotes gives {, cost, :, 12 and }, so a change can hit a
        // key, a value or the punctuation between them.
        const char separator = line.starts_with('{') ? '"' : ',';
        std::vector<std::string> pieces = split(line, separator);
        const std::vector<std::string> others = split(other, separator);
        const int index = random_.integer(0, static_cast<int>(pieces.size()));
        const bool borrow = index < std::ssize(others) && chance(0.4f);
        pieces[index] = borrow ? others[index] : chance(0.7f) ? anyOf(odd_numbers) : anyOf(odd_texts);
        line = fmt::format("{}", fmt::join(pieces, std::string(1, separator)));
    }
    // The position in the vector gives the line number, counted from 1. Blanked lines stay in the
    // list, so the numbers do not shift between changes.
    changes_ += fmt::format("line {}: {}\n", &line - lines.data() + 1, firstCharacters(line, 150));
}

void Mutator::changeBytes(std::string& text) {
    // The length is given because the marks include a zero byte, at which a plain literal would
    // end.
    constexpr std::string_view marks("\"\\{}[],:\n\r\0\xff", 12);
    const int at = random_.integer(0, static_cast<int>(text.size()));
    switch (random_.integer(0, 3)) {
        case 0: text.resize(at); break;
        case 1: text.erase(at, random_.integer(1, 20)); break;
        // In three cases out of ten the mark is repeated 100,000 times; with an opening bracket,
        // that confronts a parser with extreme nesting.
        default: text.insert(at, chance(0.7f) ? 1 : 100'000, anyOf(marks)); break;
    }
    changes_ += fmt::format("bytes at {}\n", at);
}

}  // namespace ombrevale
