#pragma once

#include "monsters/modifiers/modifier.h"

namespace ombrevale {

/// Throws a monster back along its path.
class Teleport final : public Component {
public:
    /// Answers the resistance to teleports that the monster gains, which is also the experience earned.
    float TeleportMe(HitMe& monster, SkillValues stats);
};

}  // namespace ombrevale
