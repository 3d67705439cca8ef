#pragma once

#include <vector>

#include "monsters/modifiers/modifier.h"

namespace ombrevale {

/// Suspends the abilities that a monster is born with.
namespace EMP {
void Init(SkillValues stats, const std::vector<Ref<Modifier>>& enemy_tech, bool foil);
}

}  // namespace ombrevale
