/*
 * Builds, queries, edits and writes a tree of JSON values. Accessors check the value's kind
 * through expect, and a mismatch goes through fail, which puts the value's place before the
 * problem and throws. Lookups and edits go through items and members, so they make the same check.
 * dump hands a string to write, which calls itself for nested values.
 */
#include "platform/data/json.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/core/numbers.h"

namespace ombrevale {
namespace {

void writeText(std::string& out, std::string_view text) {
    constexpr std::string_view special = "\"\\\b\f\n\r\t";
    constexpr std::string_view escapes = "\"\\bfnrt";
    out += '"';
    for (const char c : text) {
        // The two tables run in parallel: a newline is found at index 4 of special, and index 4 of
        // escapes is 'n'.
        if (const std::size_t at = special.find(c); at != std::string_view::npos) {
            out += {'\\', escapes[at]};
        } else if (static_cast<unsigned char>(c) < ' ') {
            out += fmt::format("\\u{:04x}", static_cast<int>(c));
        } else {
            out += c;
        }
    }
    out += '"';
}

void breakLine(std::string& out, int indent, int depth) {
    // With an indent of 0 nothing is added, not even the line break. An indent of 2 at depth 3
    // gives a break and 6 spaces.
    if (indent > 0) out += '\n' + std::string(static_cast<std::size_t>(indent) * depth, ' ');
}

}  // namespace

Json::Json(bool value) : kind_(Kind::Bool), integer_(value ? 1 : 0) {}
// Fills both number fields, so that asFloat can read real_ for either kind of number. The float
// may be rounded; integer_ stays exact.
Json::Json(int value) : kind_(Kind::Integer), real_(static_cast<float>(value)), integer_(value) {}
Json::Json(float value) : kind_(Kind::Real), real_(value) {}
Json::Json(std::string value) : kind_(Kind::Text), text_(std::move(value)) {}

// Without this overload a string literal would convert to bool, since a pointer does so more
// readily than it becomes a std::string.
Json::Json(const char* value) : Json(std::string(value)) {}

Json Json::array() {
    Json json;
    json.kind_ = Kind::Array;
    return json;
}

Json Json::object() {
    Json json;
    json.kind_ = Kind::Object;
    return json;
}

bool Json::asBool() const {
    expect(Kind::Bool, "true or false");
    return integer_ != 0;
}

int Json::asInt() const {
    // A real with no fraction passes as a whole number, such as 3.0. For 2.5 no int compares
    // equal, so control reaches expect, which throws.
    if (kind_ == Kind::Real && static_cast<float>(toInt(real_)) == real_) return toInt(real_);
    expect(Kind::Integer, "a whole number");
    if (!std::in_range<int>(integer_)) fail("the number is too large");
    return static_cast<int>(integer_);
}

float Json::asFloat() const {
    if (!isNumber()) fail("expected a number");
    // The parser stores infinity for a number beyond the range of a float, and it is reported
    // here, when the value is asked for.
    if (!std::isfinite(real_)) fail("the number is too large");
    return real_;
}

const std::string& Json::asText() const {
    expect(Kind::Text, "a text");
    return text_;
}

const std::vector<Json>& Json::items() const {
    expect(Kind::Array, "a list");
    return items_;
}

std::vector<Json>& Json::items() {
    expect(Kind::Array, "a list");
    return items_;
}

const std::vector<Json::Member>& Json::members() const {
    expect(Kind::Object, "an object");
    return members_;
}

std::vector<Json::Member>& Json::members() {
    expect(Kind::Object, "an object");
    return members_;
}

const Json* Json::find(std::string_view key) const {
    const Json* found = nullptr;
    for (const Member& member : members()) {
        // The loop runs on after a match, so that the last of several equal keys wins.
        if (member.key == key) found = &member.value;
    }
    return found;
}

Json* Json::find(std::string_view key) {
    return const_cast<Json*>(std::as_const(*this).find(key));
}

const Json& Json::at(std::string_view key) const {
    const Json* value = find(key);
    if (!value) fail(fmt::format("\"{}\" is missing", key));
    return *value;
}

Json& Json::push(Json item) {
    return items().emplace_back(std::move(item));
}

Json& Json::set(std::string_view key, Json value) {
    // With repeated keys this replaces the last one, the one find reports. The new value brings
    // its own place along. An append can move the other members, so references into this object
    // may not outlast it.
    if (Json* present = find(key)) return *present = std::move(value);
    return members_.emplace_back(Member{std::string(key), std::move(value)}).value;
}

void Json::erase(std::string_view key) {
    // Removes every member with the key; if one were left, find would return it afterwards.
    std::erase_if(members(), [key](const Member& member) { return member.key == key; });
}

void Json::makeFinite() {
    constexpr float largest = std::numeric_limits<float>::max();
    // Not-a-number is tested first because clamp would let it through: all its comparisons are
    // false.
    real_ = std::isnan(real_) ? 0 : std::clamp(real_, -largest, largest);
    for (Json& item : items_) item.makeFinite();
    for (Member& member : members_) member.value.makeFinite();
}

std::string Json::place() const {
    return file_ ? fmt::format("{}:{}", *file_, line_) : "(made by the game)";
}

const Json* Json::firstPlaced() const {
    // Looks at the value itself, then depth first through its children in their order.
    if (file_) return this;
    for (const Json& item : items_) {
        if (const Json* found = item.firstPlaced()) return found;
    }
    for (const Member& member : members_) {
        if (const Json* found = member.value.firstPlaced()) return found;
    }
    return nullptr;
}

std::string Json::placeWithin() const {
    const Json* placed = firstPlaced();
    return (placed ? *placed : *this).place();
}

void Json::fail(std::string_view problem) const {
    throw DataError(fmt::format("{}: {}", place(), problem));
}

void Json::expect(Kind kind, std::string_view what) const {
    if (kind_ != kind) fail(fmt::format("expected {}", what));
}

std::string Json::dump(int indent) const {
    std::string out;
    write(out, indent, 0);
    return out;
}

void Json::write(std::string& out, int indent, int depth) const {
    switch (kind_) {
        case Kind::Null: out += "null"; return;
        case Kind::Bool: out += asBool() ? "true" : "false"; return;
        // Written from integer_, since real_ may have lost the low digits.
        case Kind::Integer: out += std::to_string(integer_); return;
        case Kind::Real:
            if (!std::isfinite(real_)) fail("a number that is not finite cannot be written");
            out += toFileText(real_);
            return;
        case Kind::Text: writeText(out, text_); return;
        case Kind::Array:
        case Kind::Object: break;
    }

    const std::size_t count = isArray() ? items_.size() : members_.size();
    out += isArray() ? '[' : '{';
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) out += ',';
        breakLine(out, indent, depth + 1);
        if (isObject()) {
            writeText(out, members_[i].key);
            out += indent > 0 ? ": " : ":";
        }
        (isArray() ? items_[i] : members_[i].value).write(out, indent, depth + 1);
    }
    // An empty container skips this break and stays on one line, as [] or {}.
    if (count > 0) breakLine(out, indent, depth);
    out += isArray() ? ']' : '}';
}

}  // namespace ombrevale
