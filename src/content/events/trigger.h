#pragma once

#include <string>

#include "content/events/condition.h"
#include "flow/time_name.h"
#include "platform/core/ref.h"
#include "platform/data/describe.h"

namespace ombrevale {

/// Base of the conditions that scripted events poll. A copy holds none of the original's subscriptions.
class Trigger : public Tracked {
public:
    virtual ~Trigger() = default;

    Condition condition = Condition::TIME;
    std::string text;
    float number = 0;
    TimeName my_timename{};

    /// Starts to watch the game, afresh.
    virtual void Init() = 0;
    /// Stops watching.
    virtual void DisableMe() = 0;
    /// Whether it is met; it then stops watching.
    bool Check() {
        const bool met = CheckConditions();
        if (met) DisableMe();
        return met;
    }

private:
    virtual bool CheckConditions() = 0;

    DESCRIBE_FIELDS(Trigger, (), condition, text, number, my_timename)
};

}  // namespace ombrevale
