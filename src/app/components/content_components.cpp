#include "app/components/components.h"
#include "content/catalogues/asset_visual_store.h"
#include "content/maps/level_map.h"
#include "platform/scene/component_registry.h"

namespace ombrevale {

void registerContent(ComponentRegistry& registry) {
    registry.add<AssetVisualStore>();
    registry.add<LevelMap>();
}

}  // namespace ombrevale
