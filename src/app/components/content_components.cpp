#include "app/components/components.h"
#include "platform/scene/component_registry.h"

namespace ombrevale {

void registerContent(ComponentRegistry& /*registry*/) {}

}  // namespace ombrevale
