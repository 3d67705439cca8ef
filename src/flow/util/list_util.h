/*
 * Adds, finds and removes elements of plain vectors by linear search. One family compares values,
 * the other the ids of the components' objects, each through a find helper whose end iterator
 * means no match. The lists stay free of duplicates only while additions go through `Add` or
 * `AddByID`.
 */
#pragma once

#include <algorithm>
#include <type_traits>
#include <vector>

#include "platform/core/ref.h"

/// Lists without duplicates: of texts, of records that offer `CompareTo`, or of components, one for each object.
namespace ombrevale::ListUtil {

template <class T>
auto findEqual(const std::vector<T>& list, const T& element) {
    return std::ranges::find_if(list, [&](const T& held) {
        // Chosen at compile time. Records count as equal when `CompareTo` gives 0, whatever else
        // they hold.
        if constexpr (requires { held.CompareTo(element); }) {
            return held.CompareTo(element) == 0;
        } else {
            return held == element;
        }
    });
}

// `type_identity_t` keeps the element out of deduction, so a string literal can be passed for a
// list of `std::string`.
template <class T>
bool ContainsKey(const std::vector<T>& list, const std::type_identity_t<T>& element) {
    return findEqual(list, element) != list.end();
}

template <class T>
void Add(std::vector<T>& list, const std::type_identity_t<T>& element) {
    if (!ContainsKey(list, element)) list.push_back(element);
}

template <class T>
bool Remove(std::vector<T>& list, const std::type_identity_t<T>& element) {
    const auto match = findEqual(list, element);
    if (match == list.end()) return false;
    list.erase(match);
    return true;
}

template <class T>
auto findByID(const std::vector<Ref<T>>& list, int object_id) {
    // Empty refs are skipped before `object()` is reached.
    return std::ranges::find_if(list, [&](const Ref<T>& held) { return held && held->object().id() == object_id; });
}

template <class T>
bool ContainsKeyByID(const std::vector<Ref<T>>& list, int object_id) {
    return findByID(list, object_id) != list.end();
}

template <class T>
void AddByID(std::vector<Ref<T>>& list, std::type_identity_t<T>* element) {
    if (element && !ContainsKeyByID(list, element->object().id())) list.emplace_back(element);
}

template <class T>
bool RemoveByID(std::vector<Ref<T>>& list, const std::type_identity_t<T>* element) {
    if (!element) return false;
    const auto match = findByID(list, element->object().id());
    if (match == list.end()) return false;
    list.erase(match);
    return true;
}

}  // namespace ombrevale::ListUtil
