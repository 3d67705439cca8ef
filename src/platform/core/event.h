#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/engine_local.h"
#include "platform/core/log.h"
#include "platform/core/ref.h"

namespace ombrevale {

/// A multicast notification: `onWaveEnd.subscribe(this, &Sun::waveEnded)`, raised as `onWaveEnd(wave)`.
///
/// Raising calls a snapshot of the handlers in subscription order, and is re-entrant. Subscribing twice calls twice;
/// unsubscribing takes one. A subscription ends with its subscriber, but goes on while that is merely inactive, and
/// every subscription ends with the engine. An exception ends only the handler that threw it.
template <class... Args>
class Event {
public:
    template <class Subscriber, class Method>
    requires std::is_member_function_pointer_v<Method>
    void subscribe(Subscriber* subscriber, Method method) {
        add({subscriber, subscriber->trackedLifetime(), keyOf(method),
             [subscriber, method](Args... args) { (subscriber->*method)(args...); }});
    }

    void subscribe(const Tracked* subscriber, std::function<void(Args...)> handler) {
        add({subscriber, subscriber->trackedLifetime(), {}, std::move(handler)});
    }

    template <class Method>
    void unsubscribe(const Tracked* subscriber, Method method) {
        Handlers kept = living();
        const auto last = std::find_if(kept.rbegin(), kept.rend(), [&](const auto& handler) {
            return handler->subscriber == subscriber && handler->key == keyOf(method);
        });
        if (last == kept.rend()) return;
        kept.erase(std::next(last).base());
        handlers_ = std::make_shared<Handlers>(std::move(kept));
    }

    /// Ends every subscription of one subscriber.
    void unsubscribe(const Tracked* subscriber) {
        Handlers kept = living();
        std::erase_if(kept, [&](const auto& handler) { return handler->subscriber == subscriber; });
        handlers_ = std::make_shared<Handlers>(std::move(kept));
    }

    void operator()(Args... args) const {
        const auto snapshot = handlers_;
        if (!snapshot || game_ != endedEngines()) return;
        for (const auto& handler : *snapshot) {
            if (handler->lifetime.alive()) guarded("In an event handler", [&] { handler->call(args...); });
        }
    }

private:
    using Key = std::array<char, 2 * sizeof(void*)>;
    struct Handler {
        const Tracked* subscriber;
        Lifetime lifetime;
        Key key;
        std::function<void(Args...)> call;
    };
    using Handlers = std::vector<std::shared_ptr<const Handler>>;

    template <class Method>
    static Key keyOf(Method method) {
        static_assert(sizeof method <= sizeof(Key));
        Key key{};
        std::memcpy(key.data(), &method, sizeof method);
        return key;
    }

    /// A subscriber that outlives its game (a record held elsewhere) must not hear the next one.
    Handlers living() const {
        Handlers kept = handlers_ && game_ == endedEngines() ? *handlers_ : Handlers{};
        std::erase_if(kept, [](const auto& handler) { return !handler->lifetime.alive(); });
        return kept;
    }

    void add(Handler handler) {
        Handlers all = living();
        all.push_back(std::make_shared<Handler>(std::move(handler)));
        handlers_ = std::make_shared<Handlers>(std::move(all));
        game_ = endedEngines();
    }

    std::shared_ptr<const Handlers> handlers_;
    std::uint64_t game_ = 0;  ///< The count of ended engines when the handlers were subscribed.
};

}  // namespace ombrevale
