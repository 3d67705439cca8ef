/*
 * Does the part of reading and writing JSON that needs no knowledge of the record's type. The
 * templates in the header pass in tables of names and access functions; `readField` finds the row
 * for a key and lets its function read the value, and `writeFields` runs through the rows in table
 * order. Plain values such as numbers, text, vectors and colours end in the `readPlain` and
 * `writePlain` overloads, and enums go through their member tables.
 */
#include "platform/data/fields.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/core/strings.h"

namespace ombrevale {
namespace {

// Field names win over aliases. An alias is resolved by a second search without aliases, so it
// must name a field directly and cannot lead to another alias. Returns null when nothing matches.
template <class Row, class Same>
const Row* findField(std::string_view key, std::span<const Row> fields, std::span<const FieldAlias> aliases,
                     Same same) {
    for (const Row& field : fields) {
        if (same(field.name, key)) return &field;
    }
    for (const FieldAlias& alias : aliases) {
        if (same(alias.key, key)) return findField(alias.field, fields, {}, same);
    }
    return nullptr;
}

template <class Rows>
std::string namesOf(const Rows& rows) {
    std::string names;
    for (const auto& row : rows) names += fmt::format("{}{}", names.empty() ? "" : ", ", row.name);
    return names.empty() ? "none" : names;
}

/// One number stands for all; a list fills as many as it has.
void readNumbers(const Json& json, std::initializer_list<float*> numbers, std::size_t least) {
    if (json.isNumber()) {
        for (float* number : numbers) *number = json.asFloat();
        return;
    }
    const std::vector<Json>& items = json.items();
    // The length is checked before anything is written. A list between `least` and the full length
    // leaves the last numbers as they were: [1, 2] read into a Vec3 keeps its z, and three numbers
    // keep a colour's alpha.
    if (items.size() < least || items.size() > numbers.size())
        json.fail(fmt::format("expected {} numbers", numbers.size()));
    for (std::size_t i = 0; i < items.size(); ++i) *numbers.begin()[i] = items[i].asFloat();
}

void readPlain(const Json& json, bool& value) {
    value = json.asBool();
}
void readPlain(const Json& json, int& value) {
    value = json.asInt();
}
void readPlain(const Json& json, float& value) {
    value = json.asFloat();
}
void readPlain(const Json& json, std::string& value) {
    value = json.asText();
}
void readPlain(const Json& json, Json& value) {
    value = json;
}
void readPlain(const Json& json, Vec2& value) {
    readNumbers(json, {&value.x, &value.y}, 2);
}
void readPlain(const Json& json, Vec3& value) {
    readNumbers(json, {&value.x, &value.y, &value.z}, 2);
}

void readPlain(const Json& json, Color& value) {
    // A single number sets alpha as well: 0.5 gives 0.5 in all four channels.
    if (!json.isText()) return readNumbers(json, {&value.r, &value.g, &value.b, &value.a}, 3);
    const std::optional<Color> color = Color::parse(json.asText());
    if (!color) json.fail("expected a colour such as \"#rrggbb\"");
    value = *color;
}

// Serves the types that convert to Json by themselves; the overloads below are preferred for
// vectors and colours.
template <class T>
Json writePlain(const T& value) {
    return value;
}
Json writePlain(Vec2 value) {
    return toJson(std::vector{value.x, value.y});
}
Json writePlain(Vec3 value) {
    return toJson(std::vector{value.x, value.y, value.z});
}
Json writePlain(Color value) {
    return toJson(std::vector{value.r, value.g, value.b, value.a});
}

}  // namespace

template <class T>
void CompiledCodec<T>::read(const Json& json, T& value, const ReadRules& rules) {
    if (std::is_same_v<T, std::string> && rules.lenient && json.isNull()) {
        value = T{};
    } else {
        readPlain(json, value);
    }
}

template <class T>
Json CompiledCodec<T>::write(const T& value) {
    return writePlain(value);
}

// The bodies of `read` and `write` are visible in this source file alone, so each type whose codec
// derives from `CompiledCodec` needs a line here, or its users fail to link.
template struct CompiledCodec<bool>;
template struct CompiledCodec<int>;
template struct CompiledCodec<float>;
template struct CompiledCodec<std::string>;
template struct CompiledCodec<Json>;
template struct CompiledCodec<Vec2>;
template struct CompiledCodec<Vec3>;
template struct CompiledCodec<Color>;

namespace detail {

void readField(const Json::Member& member, void* record, std::span<const FieldReader> fields,
               std::span<const FieldAlias> aliases, const ReadRules& rules) {
    // The exact spelling is tried first, so where two fields differ in letter case alone, the one
    // written as in the data is chosen.
    const FieldReader* field = findField(member.key, fields, aliases, std::equal_to<std::string_view>{});
    if (!field && rules.lenient && !rules.exact_keys)
        field = findField(member.key, fields, aliases, equalsIgnoringCase);
    if (field) {
        // The lookup comes first, so a record may still have a field named "comment"; without one,
        // strict reading skips that key instead of failing.
        field->access(record, member.value, rules);
    } else if (!rules.lenient && member.key != "comment") {
        member.value.fail(fmt::format("unknown field \"{}\" (known: {})", member.key, namesOf(fields)));
    }
}

Json writeFields(const void* record, std::span<const FieldWriter> fields, std::span<const FieldAlias> aliases) {
    Json json = Json::object();
    json.members().reserve(fields.size() + aliases.size());
    for (const FieldWriter& field : fields) json.members().push_back({std::string(field.name), field.access(record)});
    // Copies the value already written under the field's own name, so this must follow the loop
    // over the fields.
    for (const FieldAlias& alias : aliases) json.set(alias.key, json.at(alias.field));
    return json;
}

int readEnum(const Json& json, std::span<const EnumMember> members, const ReadRules& rules) {
    // A lenient number is returned unchecked: with members 0 and 1, a 7 passes here but fails in
    // strict reading. Text must match a member's name exactly under either rule.
    if (!json.isText() && rules.lenient) return json.asInt();
    for (const EnumMember& member : members) {
        if (json.isText() ? member.name == json.asText() : member.value == json.asInt()) return member.value;
    }
    json.fail(fmt::format("{} is not one of: {}", json.dump(), namesOf(members)));
}

std::string enumName(std::span<const EnumMember> members, int value) {
    // Where members share a value, the first one described gives the name.
    const auto member = std::ranges::find(members, value, &EnumMember::value);
    return member == members.end() ? std::to_string(value) : std::string(member->name);
}

}  // namespace detail
}  // namespace ombrevale
