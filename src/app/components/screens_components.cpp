#include "app/components/components.h"
#include "platform/scene/component_registry.h"
#include "screens/texts/set_language.h"

namespace ombrevale {

void registerScreens(ComponentRegistry& registry) {
    registry.add<SetLanguage>();
}

}  // namespace ombrevale
