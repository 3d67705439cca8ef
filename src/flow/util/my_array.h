#pragma once

#include <algorithm>
#include <vector>

#include "platform/core/ref.h"

namespace ombrevale {

/// A roster of live components, at most one for each object, whose members keep their slots while others come and go.
///
/// That makes it safe to walk by index, up to `max_count` and skipping empty slots, while hits kill and spawn.
template <class T>
class MyArray {
public:
    std::vector<Ref<T>> array;
    int max_count = 0;  ///< One past the highest slot filled since the last `reOrder`.

    MyArray() : MyArray(200) {}
    explicit MyArray(int size) : array(static_cast<std::size_t>(size)), objects_(array.size()) {}

    [[nodiscard]] int array_length() const { return static_cast<int>(array.size()); }
    /// Empty for a free slot and outside the array.
    Ref<T> operator[](int slot) const {
        return slot >= 0 && slot < array_length() ? array[static_cast<std::size_t>(slot)] : Ref<T>();
    }

    /// Takes the first free slot, growing the array when there is none.
    void addByID(T* member) {
        if (!member || containsInArrayByID(member)) return;
        const auto slot = std::ranges::find(array, nullptr, &Ref<T>::get) - array.begin();
        if (slot == array_length()) {
            array.resize(array.size() + std::max<std::size_t>(4, array.size() / 4));
            objects_.resize(array.size());
        }
        array[static_cast<std::size_t>(slot)] = member;
        objects_[static_cast<std::size_t>(slot)] = &member->object();
        max_count = std::max(max_count, static_cast<int>(slot) + 1);
    }

    void removeByID(const T* member) {
        if (const int slot = slotOf(member); slot != -1) {
            array[static_cast<std::size_t>(slot)] = nullptr;
            objects_[static_cast<std::size_t>(slot)] = nullptr;
        }
    }

    [[nodiscard]] bool containsInArrayByID(const T* member) const { return slotOf(member) != -1; }
    /// Where the object of a slot's member lies, for asking memory ahead: it reads nothing of the member, which may
    /// be gone. Null for a freed slot.
    [[nodiscard]] const void* objectAddress(int slot) const { return objects_[static_cast<std::size_t>(slot)]; }

    /// Frees the slots of inactive members and counts the rest.
    int cleanInactiveAndGetCount() {
        int count = 0;
        for (std::size_t slot = 0; slot < array.size(); ++slot) {
            if (array[slot] && array[slot]->object().activeSelf()) {
                ++count;
            } else {
                array[slot] = nullptr;
                objects_[slot] = nullptr;
            }
        }
        return count;
    }

    /// Closes the gaps, keeping the order.
    void reOrder() {
        std::size_t kept = 0;
        for (std::size_t slot = 0; slot < array.size(); ++slot) {
            if (!array[slot]) continue;
            array[kept] = array[slot];
            objects_[kept++] = objects_[slot];
        }
        max_count = static_cast<int>(kept);
        std::fill(array.begin() + max_count, array.end(), nullptr);
        std::fill(objects_.begin() + max_count, objects_.end(), nullptr);
    }

private:
    [[nodiscard]] int slotOf(const T* member) const {
        const void* wanted = member ? &member->object() : nullptr;
        for (int slot = 0; wanted && slot < max_count; ++slot) {
            const auto at = static_cast<std::size_t>(slot);
            if (objects_[at] == wanted && array[at]) return slot;
        }
        return -1;
    }

    /// The object of each member, beside it: a crowd's spawns and deaths each look through the roster, and visiting
    /// every member's object on the way would cost a miss of the cache for each. A member keeps its object for life.
    std::vector<const void*> objects_;
};

}  // namespace ombrevale
