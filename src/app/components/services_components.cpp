#include "app/components/components.h"
#include "platform/scene/component_registry.h"
#include "services/marketplace_driver.h"
#include "services/flurry_manager.h"

namespace ombrevale {

void registerServices(ComponentRegistry& registry) {
    registry.add<MarketplaceDriver>();
    registry.add<FlurryManager>();
}

}  // namespace ombrevale
