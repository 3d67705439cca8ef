#pragma once

#include <array>
#include <memory>
#include <vector>

/// Deep copies of lists of records that offer `DeepClone`.
namespace ombrevale::CloneUtil {

template <class T>
std::vector<T> copyList(const std::vector<T>& list) {
    std::vector<T> copy;
    copy.reserve(list.size());
    for (const T& element : list) copy.push_back(element.DeepClone());
    return copy;
}

template <class T, std::size_t length>
std::array<T, length> copyArray(std::array<T, length> array) {
    for (T& element : array) element = element.DeepClone();
    return array;
}

/// For shared records, whose `DeepClone` may answer a value or a `shared_ptr`.
template <class T>
std::vector<std::shared_ptr<T>> copyList(const std::vector<std::shared_ptr<T>>& list) {
    std::vector<std::shared_ptr<T>> copy;
    copy.reserve(list.size());
    for (const auto& element : list) {
        if constexpr (std::is_same_v<decltype(element->DeepClone()), T>) {
            copy.push_back(std::make_shared<T>(element->DeepClone()));
        } else {
            copy.push_back(element->DeepClone());
        }
    }
    return copy;
}

}  // namespace ombrevale::CloneUtil
