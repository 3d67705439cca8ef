#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <stdexcept>

namespace ombrevale {

/// A list of at most `Capacity` values, kept in place.
///
/// Detail vectors are computed for every hit, and they are short: no skill has more than seven entries. Held in one of
/// these, a hit allocates nothing for them. Going past the capacity is a fault of the caller, and throws.
template <class T, std::size_t Capacity>
class ShortList {
public:
    ShortList() = default;
    ShortList(std::initializer_list<T> values) {
        for (const T& value : values) push_back(value);
    }

    void push_back(const T& value) {
        if (size_ == Capacity) throw std::length_error("A short list is full");
        items_[size_++] = value;
    }
    /// New entries are blank.
    void resize(std::size_t size) {
        if (size > Capacity) throw std::length_error("A short list cannot grow that long");
        for (std::size_t i = size_; i < size; ++i) items_[i] = T{};
        size_ = size;
    }

    [[nodiscard]] std::size_t size() const { return size_; }
    [[nodiscard]] bool empty() const { return size_ == 0; }
    [[nodiscard]] const T* data() const { return items_.data(); }
    [[nodiscard]] T* data() { return items_.data(); }
    [[nodiscard]] const T* begin() const { return items_.data(); }
    [[nodiscard]] const T* end() const { return items_.data() + size_; }
    [[nodiscard]] T* begin() { return items_.data(); }
    [[nodiscard]] T* end() { return items_.data() + size_; }
    [[nodiscard]] const T& operator[](std::size_t index) const { return items_[index]; }
    [[nodiscard]] T& operator[](std::size_t index) { return items_[index]; }

private:
    std::array<T, Capacity> items_{};
    std::size_t size_ = 0;
};

}  // namespace ombrevale
