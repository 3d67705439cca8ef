/*
 * Builds the component registry on the first call by passing it through the register functions in
 * turn, then answers that same constant registry on later calls.
 */
#include "app/components/components.h"

#include "platform/platform_components.h"
#include "platform/scene/component_registry.h"

namespace ombrevale {

const ComponentRegistry& gameComponents() {
    static const ComponentRegistry registry = [] {
        ComponentRegistry all;
        // A new register function takes effect only once it is listed here.
        for (auto* add : {registerPlatform, registerFlow, registerStats, registerMonsters, registerTowers,
                          registerSkills, registerContent, registerSaves, registerScreens, registerVisuals,
                          registerControls, registerServices, registerDevtools}) {
            add(all);
        }
        return all;
    }();
    return registry;
}

}  // namespace ombrevale
