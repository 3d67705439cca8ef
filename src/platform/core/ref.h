#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace ombrevale {

/// A ticket that tells whether one `Tracked` thing still exists.
class Lifetime {
public:
    bool alive() const { return generation_ != 0 && generations_[slot_] == generation_; }
    /// Asks the memory for what `alive` reads, some time before it is asked.
    void prefetch() const { __builtin_prefetch(generations_ + slot_); }

private:
    friend class Tracked;

    static inline std::uint32_t* generations_ = nullptr;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

/// Base of everything that a `Ref` can point to or that subscribes to an `Event`.
///
/// Objects and components are tracked already; a record that listens to events derives from this itself.
/// A copy is a different thing, with no references and no subscriptions.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked& /*other*/) : Tracked() {}
    Tracked& operator=(const Tracked& /*other*/) { return *this; }

    Lifetime trackedLifetime() const { return lifetime_; }

protected:
    ~Tracked();
    /// Empties every reference now, ahead of the destructors.
    void expire();

private:
    Lifetime lifetime_;
};

/// Says what kind of target the reference lacked, so that the fault can be traced to the data that left it out.
[[noreturn]] void throwEmptyReference(std::string_view target);

/// The name of `T` as the compiler spells it in this function's own name, since `T` may be incomplete where a
/// reference to it is used.
template <class T>
constexpr std::string_view targetName() {
    constexpr std::string_view whole = __PRETTY_FUNCTION__;
    constexpr std::string_view after = whole.substr(whole.find("T = ") + 4);
    return after.substr(0, after.find_first_of(";]"));
}

/// A checked reference: it reads as empty once its target is destroyed, and using an empty one throws.
///
/// It converts to and from a plain pointer, so it tests and compares like one. Never keep the plain pointer past the
/// current frame. `T` may be only forward-declared wherever the reference is merely held, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), lifetime_(target ? target->trackedLifetime() : Lifetime{}) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : Ref(other.get()) {}

    T* get() const { return lifetime_.alive() ? target_ : nullptr; }
    /// Where the target is or was, unchecked: only for hints such as a prefetch.
    const void* address() const { return target_; }
    /// Asks the memory for the target and for what tells whether it still exists.
    void prefetch() const {
        __builtin_prefetch(target_);
        lifetime_.prefetch();
    }
    operator T*() const { return get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!lifetime_.alive()) throwEmptyReference(targetName<T>());
        return target_;
    }

private:
    T* target_ = nullptr;
    Lifetime lifetime_;
};

}  // namespace ombrevale
