/*
 * Keeps inactive copies of templates and hands them out again instead of building a new one each
 * time. `onStart` drops impossible entries, builds the unbatched global pools at once and leaves
 * the batched ones to a routine. `getObject` looks for a free object in the keyed pool and lets
 * the pool grow when there is none; `returnObject` switches an object off. The active flag, with
 * the parent for explicit-return pools, is the only record of what is in use.
 */
#include "flow/zoo.h"

#include <fmt/format.h>
#include <algorithm>

#include "flow/peripheral.h"
#include "platform/core/log.h"
#include "platform/scene/scene.h"
#include "services/tracker.h"

namespace ombrevale {
namespace {

constexpr int largest_pool = 2000;

// Called before the pool grows, so the size it sends is the old one and `added` is the number
// asked for, not the number made.
void reportShortage(const Pool& pool, int added) {
    Tracker::Log(PlayerEvent::Zoo, true, {{"attribute_1", pool.name}},
                 {{"metric_1", static_cast<float>(added)}, {"metric_2", static_cast<float>(pool.pool.size())}});
}

// A count of 10 with 3 placed objects leaves 7 to make. More objects than the count gives a
// negative number, for which `AddToPool` makes nothing.
int copiesToMake(const Poolette& entry) {
    return entry.count - static_cast<int>(entry.objects.size());
}

}  // namespace

void Zoo::onCreate() {
    if (!claimInstance()) return;
    if (Peripheral::Instance && !Peripheral::Instance->zoo) Peripheral::Instance->zoo = this;
}

void Zoo::onStart() {
    // Must come before the pools are built: `count` decides how many copies are made, and `order`
    // how many batches `SmartInitZoo` runs through.
    std::erase_if(init, [](const Poolette& entry) {
        const bool absurd = entry.count < 0 || entry.count > largest_pool || entry.order > largest_pool;
        if (absurd) Log::fault("The pool " + entry.name + " has an impossible count or order");
        return absurd;
    });
    InitZoo(Poolette::every_level);
    startRoutine(SmartInitZoo());
}

void Zoo::InitZoo(int level) {
    // First, so that a key which the old level shares with the new one is built afresh and not dropped with it.
    if (level >= 0) {
        std::erase_if(zoo, [level](const auto& keyed) {
            return keyed.second.only_this_level >= 0 && keyed.second.only_this_level != level;
        });
    }
    for (const Poolette& entry : init) {
        if (entry.only_this_level != level || entry.order > 0 || zoo.contains(entry.name)) continue;
        Pool pool = beginPool(entry);
        AddToPool(pool, copiesToMake(entry));
        zoo.emplace(entry.name, std::move(pool));
    }
}

Routine Zoo::SmartInitZoo() {
    int max_order = 0;
    for (const Poolette& entry : init) max_order = std::max(max_order, entry.order);

    for (int batch = 1; batch <= max_order; ++batch) {
        for (const Poolette& entry : init) {
            // The routine leaves alone a key that a take has registered before its batch came;
            // that pool grows on demand.
            if (entry.only_this_level >= 0 || entry.order != batch || zoo.contains(entry.name)) continue;
            // Registered while still short, so that a take in the meantime finds the pool with its flags.
            Pool& pool = zoo.emplace(entry.name, beginPool(entry)).first->second;
            while (std::ssize(pool.pool) < entry.count && AddToPool(pool, 1)) co_await WaitForEndOfFrame{};
        }
    }
}

Pool Zoo::beginPool(const Poolette& entry) {
    Pool pool{entry.name, entry.non_refundable, entry.require_explicit_return, entry.only_this_level, {}};
    // Objects placed in the scene become pool members like the copies, which also switches them
    // off.
    for (const Ref<Object>& placed : entry.objects) {
        if (placed) SetObject(*placed, pool);
    }
    return pool;
}

bool Zoo::AddToPool(Pool& pool, int count) {
    for (int i = 0; i < count; ++i) {
        const Ref<Object> copy = Scene::instantiate(pool.name, &object(), false);
        if (!copy) {
            Log::error("Did not find object " + pool.name + " to instantiate!\n");
            return false;
        }
        SetObject(*copy, pool);
    }
    return true;
}

void Zoo::SetObject(Object& added, Pool& pool) {
    added.name = pool.name;
    // Switches the newcomer off and moves it under this object, so it counts as free in both kinds
    // of pool.
    returnObject(&added, true);
    pool.pool.emplace_back(&added);
}

const Pool* Zoo::findPool(std::string_view name) const {
    const auto found = zoo.find(name);
    return found == zoo.end() ? nullptr : &found->second;
}

Ref<Object> Zoo::getObject(std::string_view name, bool active) {
    auto found = zoo.find(name);
    if (found == zoo.end()) {
        // A declared pool whose batch is still to come keeps its flags.
        const auto entry = std::ranges::find_if(
            init, [name](const Poolette& listed) { return listed.name == name && listed.only_this_level < 0; });
        // An undeclared key gets an empty pool without flags, which `GetFromPool` then fills by
        // `default_add`.
        found = zoo.emplace(name, entry == init.end() ? Pool{std::string(name)} : beginPool(*entry)).first;
    }
    const Ref<Object> taken = GetFromPool(found->second);
    if (!taken) {
        reportFailure(name, "its template cannot be loaded");
    } else if (active) {
        taken->setActive(true);
    }
    return taken;
}

Ref<Object> Zoo::GetFromPool(Pool& pool) {
    for (const Ref<Object>& pooled : pool.pool) {
        if (!pooled || pooled->activeSelf()) continue;
        // Here being inactive is not enough: a part that its user has hidden still hangs
        // elsewhere, and only a return with `return_parent` brings it back under this object.
        if (!pool.require_explicit_return || pooled->parent() == &object()) return pooled;
    }
    // Destroyed objects go first, so that the comparison of sizes below shows whether a copy was
    // made.
    std::erase_if(pool.pool, [](const Ref<Object>& pooled) { return !pooled; });
    const std::size_t in_use = pool.pool.size();
    reportShortage(pool, default_add);
    AddToPool(pool, default_add);
    if (pool.pool.size() == in_use) return nullptr;
    // Either end is a new copy. With 5 in use and 3 added, the eighth is handed out, and the next
    // take finds the sixth.
    return in_use == 0 ? pool.pool.front() : pool.pool.back();
}

void Zoo::returnObject(Object* returned, bool return_parent) {
    if (!returned) return;
    // Off first: moving an active object out from under an inactive parent would wake it.
    returned->setActive(false);
    if (return_parent && returned->parent() != &object()) returned->setParent(&object());
}

void Zoo::returnAll() {
    for (auto& [name, pool] : zoo) {
        // Explicit-return pools are passed over as well, so their users must return the objects
        // themselves.
        if (pool.non_refundable || pool.require_explicit_return) continue;
        // A copy, since switching an object off can make the pool grow.
        for (const Ref<Object>& pooled : std::vector(pool.pool)) returnObject(pooled, true);
    }
}

void Zoo::reportFailure(std::string_view name, std::string_view reason) {
    Tracker::ThrowNonFatal(fmt::format("Pool could not get object {}: {}", name, reason));
}

}  // namespace ombrevale
