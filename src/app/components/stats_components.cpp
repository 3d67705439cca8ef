/*
 * Registers the two stat components, Inventory and VariableStat, by type alone, without operations
 * or needed fields.
 */
#include "app/components/components.h"
#include "platform/scene/component_registry.h"
#include "screens/layout/generic_panel.h"
#include "stats/wishes/inventory.h"
#include "stats/wishes/variable_stat.h"

namespace ombrevale {

void registerStats(ComponentRegistry& registry) {
    registry.add<Inventory>();
    registry.add<VariableStat>();
}

}  // namespace ombrevale
