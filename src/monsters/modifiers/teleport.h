#pragma once

#include <vector>

#include "monsters/modifiers/modifier.h"

namespace ombrevale {

class AI;

/// Throws a monster back along its path.
class Teleport final : public Component {
public:
    /// Call it before each teleport: a pooled monster comes back on other paths.
    void Init(HitMe& monster);
    /// Answers the resistance to teleports that the monster gains, which is also the experience earned.
    float TeleportMe(SkillValues stats);

private:
    Ref<AI> my_ai;
    std::vector<Vec2> path;  ///< The places of the waypoints, by number.
};

}  // namespace ombrevale
