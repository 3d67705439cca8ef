#include "app/components/components.h"
#include "content/maps/level_map.h"
#include "platform/scene/component_registry.h"

namespace ombrevale {

void registerContent(ComponentRegistry& registry) {
    registry.add<LevelMap>();
}

}  // namespace ombrevale
