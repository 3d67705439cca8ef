#pragma once

#include <array>
#include <boost/describe/members.hpp>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/vector.h"
#include "platform/data/describe.h"
#include "platform/data/json.h"

// Reads and writes described records as JSON, for scenes, levels and saves alike. Include it in source files only.
namespace ombrevale {

class Object;

/// How strictly a value is read.
struct ReadRules {
    /// For files that the game wrote or that are shared with other tools: keys match ignoring case, unknown keys are
    /// skipped, an enum may be any number, and null empties a text or a list.
    bool lenient = false;
    /// With `lenient`: a key in the wrong letter case is unknown.
    bool exact_keys = false;
    /// The object from which references in scene data are looked up.
    Object* origin = nullptr;
};

/// How one type is read and written. Specialise it for a type with a form of its own; `write` may be left out.
template <class T>
struct Codec;

/// Reads over `value`, so whatever the data leaves out keeps its default. Throws a `DataError`.
template <class T>
void readJson(const Json& json, T& value, const ReadRules& rules = {}) {
    Codec<T>::read(json, value, rules);
}

template <class T>
T fromJson(const Json& json, const ReadRules& rules = {}) {
    T value{};
    readJson(json, value, rules);
    return value;
}

/// Enums become numbers; an empty `optional` or `shared_ptr` becomes null.
template <class T>
Json toJson(const T& value) {
    return Codec<T>::write(value);
}

/// One row of a record's field table, with the types erased.
template <class Access>
struct Field {
    std::string_view name;
    Access access;
};
using FieldReader = Field<void (*)(void* record, const Json&, const ReadRules&)>;
using FieldWriter = Field<Json (*)(const void* record)>;

namespace detail {

void readField(const Json::Member& member, void* record, std::span<const FieldReader> fields,
               std::span<const FieldAlias> aliases, const ReadRules& rules);
Json writeFields(const void* record, std::span<const FieldWriter> fields, std::span<const FieldAlias> aliases);
int readEnum(const Json& json, std::span<const EnumMember> members, const ReadRules& rules);

template <class T>
using FieldsOf = boost::describe::describe_members<T, boost::describe::mod_any_access | boost::describe::mod_inherited>;

template <class T, class Member>
void readMember(void* record, const Json& json, const ReadRules& rules) {
    readJson(json, static_cast<T*>(record)->*Member::pointer, rules);
}
template <class T, class Member>
Json writeMember(const void* record) {
    return toJson(static_cast<const T*>(record)->*Member::pointer);
}

template <class T, template <class...> class List, class... Member>
std::span<const FieldReader> readersOf(List<Member...> /*members*/) {
    static constexpr std::array<FieldReader, sizeof...(Member)> table{
        FieldReader{Member::name, &readMember<T, Member>}...};
    return table;
}
template <class T, template <class...> class List, class... Member>
std::span<const FieldWriter> writersOf(List<Member...> /*members*/) {
    static constexpr std::array<FieldWriter, sizeof...(Member)> table{
        FieldWriter{Member::name, &writeMember<T, Member>}...};
    return table;
}

template <class T>
std::span<const FieldAlias> aliasesOf() {
    if constexpr (requires { T::field_aliases; }) return T::field_aliases;
    return {};
}

}  // namespace detail

template <class T>
concept Described = boost::describe::has_describe_members<T>::value;

template <Described T>
struct Codec<T> {
    static void read(const Json& json, T& record, const ReadRules& rules) {
        const auto fields = detail::readersOf<T>(detail::FieldsOf<T>{});
        for (const Json::Member& member : json.members()) {
            detail::readField(member, &record, fields, detail::aliasesOf<T>(), rules);
        }
    }
    static Json write(const T& record) {
        return detail::writeFields(&record, detail::writersOf<T>(detail::FieldsOf<T>{}), detail::aliasesOf<T>());
    }
};

template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
    static void read(const Json& json, T& value, const ReadRules& rules) {
        value = static_cast<T>(detail::readEnum(json, enumMembers<T>(), rules));
    }
    static Json write(T value) { return static_cast<int>(value); }
};

/// The codec of a type whose two functions live in a source file.
template <class T>
struct CompiledCodec {
    static void read(const Json& json, T& value, const ReadRules& rules);
    static Json write(const T& value);
};

// clang-format off
template <> struct Codec<bool> : CompiledCodec<bool> {};
template <> struct Codec<int> : CompiledCodec<int> {};
template <> struct Codec<float> : CompiledCodec<float> {};
template <> struct Codec<std::string> : CompiledCodec<std::string> {};
template <> struct Codec<Json> : CompiledCodec<Json> {};    ///< Kept as it is.
template <> struct Codec<Vec2> : CompiledCodec<Vec2> {};    ///< [x, y], or one number for both.
template <> struct Codec<Vec3> : CompiledCodec<Vec3> {};    ///< [x, y, z], [x, y] keeping z, or one number for all.
template <> struct Codec<Color> : CompiledCodec<Color> {};  ///< "#rrggbb", "#rrggbbaa", or [r, g, b, a] from 0 to 1.
// clang-format on

template <class T>
struct Codec<std::vector<T>> {
    static void read(const Json& json, std::vector<T>& list, const ReadRules& rules) {
        list.clear();
        if (json.isNull() && rules.lenient) return;
        for (const Json& item : json.items()) list.push_back(fromJson<T>(item, rules));
    }
    static Json write(const std::vector<T>& list) {
        Json json = Json::array();
        for (const T& item : list) json.push(toJson(item));
        return json;
    }
};

template <class T, std::size_t Size>
struct Codec<std::array<T, Size>> {
    static void read(const Json& json, std::array<T, Size>& list, const ReadRules& rules) {
        if (json.items().size() != Size) json.fail("expected a list of " + std::to_string(Size));
        for (std::size_t i = 0; i < Size; ++i) readJson(json.items()[i], list[i], rules);
    }
    static Json write(const std::array<T, Size>& list) { return toJson(std::vector<T>(list.begin(), list.end())); }
};

template <class T>
struct Codec<std::map<std::string, T>> {
    static void read(const Json& json, std::map<std::string, T>& table, const ReadRules& rules) {
        for (const auto& [key, value] : json.members()) readJson(value, table[key], rules);
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void read(const Json& json, std::optional<T>& value, const ReadRules& rules) {
        value.reset();
        if (!json.isNull()) readJson(json, value.emplace(), rules);
    }
    static Json write(const std::optional<T>& value) { return value ? toJson(*value) : Json{}; }
};

template <class T>
struct Codec<std::shared_ptr<T>> {
    static void read(const Json& json, std::shared_ptr<T>& value, const ReadRules& rules) {
        value = json.isNull() ? nullptr : std::make_shared<T>();
        if (value) readJson(json, *value, rules);
    }
    static Json write(const std::shared_ptr<T>& value) { return value ? toJson(*value) : Json{}; }
};

}  // namespace ombrevale
