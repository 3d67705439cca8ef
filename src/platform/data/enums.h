#pragma once

#include <array>
#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Names of enum members. Declare `enum class X : int { A, B };`, then `BOOST_DESCRIBE_ENUM(X, A, B)`.
namespace ombrevale {

struct EnumMember {
    std::string_view name;
    int value;
};

namespace detail {
template <template <class...> class List, class... Member>
constexpr std::array<EnumMember, sizeof...(Member)> enumTable(List<Member...> /*members*/) {
    return {EnumMember{Member::name, static_cast<int>(Member::value)}...};
}
template <class Enum>
inline constexpr auto enum_table = enumTable(boost::describe::describe_enumerators<Enum>{});

std::string enumName(std::span<const EnumMember> members, int value);
}  // namespace detail

template <class Enum>
constexpr std::span<const EnumMember> enumMembers() {
    return detail::enum_table<Enum>;
}

/// The member's name, or the number as text for a value that is no member.
template <class Enum>
std::string enumName(Enum value) {
    return detail::enumName(enumMembers<Enum>(), static_cast<int>(value));
}

/// The member of exactly this name.
template <class Enum>
std::optional<Enum> enumFromName(std::string_view name) {
    for (const EnumMember& member : enumMembers<Enum>()) {
        if (member.name == name) return static_cast<Enum>(member.value);
    }
    return std::nullopt;
}

/// The members, in the order they were described.
template <class Enum>
std::vector<Enum> enumValues() {
    std::vector<Enum> values;
    for (const EnumMember& member : enumMembers<Enum>()) values.push_back(static_cast<Enum>(member.value));
    return values;
}

}  // namespace ombrevale
