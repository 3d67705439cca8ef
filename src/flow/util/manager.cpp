/*
 * Logs the missing type out of line, so the `manager` template needs no logging header.
 */
#include "flow/util/manager.h"

#include "platform/core/log.h"
#include "platform/scene/component_registry.h"

namespace ombrevale {

void logMissingManager(const std::type_info& type) {
    Log::error("There is no " + plainTypeName(type) + ", so a step that needs it is skipped");
}

}  // namespace ombrevale
