#pragma once

#include <string>

#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace ombrevale {

/// The castle's gate: a trigger that costs one health for each monster that reaches it.
class End final : public Component {
public:
    /// With the name of the monster's object, also while the castle takes no harm.
    static inline Event<const std::string&> onCastleInvaded;

private:
    void onEnable() override;
    void onDisable() override;
    void onTriggerEnter(Collider& other) override;
    void onCheckCastleDistance(Vec3 pos, const std::string& label);
};

}  // namespace ombrevale
