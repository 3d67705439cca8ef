#pragma once

namespace ombrevale {

class ComponentRegistry;

/// Lets scene data name the platform's own components.
void registerPlatform(ComponentRegistry& registry);

}  // namespace ombrevale
