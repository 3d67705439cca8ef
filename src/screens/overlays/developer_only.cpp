/*
 * Switches its object off whenever it is enabled outside developer mode.
 */
#include "screens/overlays/developer_only.h"

#include "platform/system/device.h"

namespace ombrevale {

void DeveloperOnly::onEnable() {
    if (!Device::developerMode()) object().setActive(false);
}

}  // namespace ombrevale
