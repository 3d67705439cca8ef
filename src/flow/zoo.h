#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace ombrevale {

/// One entry of the pool list.
struct Poolette {
    static constexpr int every_level = -1;

    std::string name;  ///< The pool's key: the path of its template.
    int count = 0;
    int order = 0;  ///< Above 0, the batch of the gradual fill that makes it.
    bool non_refundable = false;
    bool require_explicit_return = false;  ///< For parts that their user keeps while it hides them.
    int only_this_level = every_level;
    std::vector<Ref<Object>> objects;  ///< Objects of the scene that the pool takes over.

    DESCRIBE_FIELDS(Poolette, (), name, count, order, non_refundable, require_explicit_return, only_this_level, objects)
};

/// The copies of one template, in the order they were made.
struct Pool {
    std::string name;
    bool non_refundable = false;
    bool require_explicit_return = false;
    int only_this_level = Poolette::every_level;
    std::vector<Ref<Object>> pool;
};

/// The object pools: everything that comes and goes during play is taken from here by its template's path.
///
/// An object is free exactly while it is inactive, so one taken inactive stays free until its user activates it. It
/// keeps the pose, parent and state of its last life: the user sets up all that it relies on.
class Zoo final : public Component, public Single<Zoo> {
public:
    int default_add = 3;  ///< The size of an undeclared pool, and the step by which any pool grows.
    std::vector<Poolette> init;

    /// Empty, after a report, when the pool is exhausted and its template cannot be loaded.
    Ref<Object> getObject(std::string_view name, bool active);
    /// The same for a component of the object. An object without it is reported and left in the pool.
    template <class T>
    Ref<T> take(std::string_view name, bool active) {
        const Ref<Object> taken = getObject(name, false);
        if (!taken) return nullptr;
        const Ref<T> component = taken->get<T>();
        if (!component) reportFailure(name, "it lacks the component that its user needs");
        if (component && active) taken->setActive(true);
        return component;
    }

    /// An explicit-return pool reuses an object only after a return with `return_parent`.
    void returnObject(Object* returned, bool return_parent = false);
    /// Clears a level: takes back every object of the refundable pools, in use or not.
    void returnAll();

    /// Builds the pools of one level and drops those of the others; -1 builds the global ones.
    void InitZoo(int level);
    /// The pool of a key, if there is one yet.
    const Pool* findPool(std::string_view name) const;

private:
    void onCreate() override;
    void onStart() override;

    /// Fills the batched pools at one copy a frame, so that starting the game does not stall.
    Routine SmartInitZoo();
    Pool beginPool(const Poolette& entry);
    Ref<Object> GetFromPool(Pool& pool);
    /// Answers whether it made all the copies.
    bool AddToPool(Pool& pool, int count);
    void SetObject(Object& added, Pool& pool);
    static void reportFailure(std::string_view name, std::string_view reason);

    std::map<std::string, Pool, std::less<>> zoo;

    DESCRIBE_FIELDS(Zoo, (), default_add, init)
};

}  // namespace ombrevale
