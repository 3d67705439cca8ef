#pragma once

#include <functional>
#include <vector>

#include "platform/core/ref.h"

namespace ombrevale {

class Component;
class Json;

/// What a control does: calls bound in scene data to named operations, or added in code.
///
/// In data it is "MyButton.OnClick", "path:Class.Operation", "Class.Operation(true)", or a list of these.
class Action {
public:
    using Call = std::function<void(const Json& value)>;

    /// The call is dropped when `target` is destroyed.
    void add(const Component& target, Call call);
    void clear() { calls_.clear(); }
    bool empty() const { return calls_.empty(); }

    void operator()() const;
    /// Hands the control's value to operations that take an argument and were not given one.
    void operator()(const Json& value) const;

private:
    struct BoundCall {
        Lifetime target;
        Call call;
    };
    std::vector<BoundCall> calls_;
};

}  // namespace ombrevale
