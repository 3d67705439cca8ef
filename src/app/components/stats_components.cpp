#include "app/components/components.h"
#include "platform/scene/component_registry.h"
#include "screens/layout/generic_panel.h"
#include "stats/inventory.h"
#include "stats/variable_stat.h"

namespace ombrevale {

void registerStats(ComponentRegistry& registry) {
    registry.add<Inventory>();
    registry.add<VariableStat>();
}

}  // namespace ombrevale
