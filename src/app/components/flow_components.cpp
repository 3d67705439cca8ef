#include "app/components/components.h"
#include "flow/util/persistent.h"
#include "flow/zoo.h"
#include "platform/scene/component_registry.h"

namespace ombrevale {

void registerFlow(ComponentRegistry& registry) {
    registry.add<Persistent>();
    registry.add<Zoo>();
}

}  // namespace ombrevale
