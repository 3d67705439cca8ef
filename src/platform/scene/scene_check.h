#pragma once

namespace ombrevale {

/// Builds every other scene and every template beside the running scene, without activating them, so that each
/// mistake in them is logged as a fault. In all of them, and in the running scene, a reference that its component
/// needs must be set.
void checkScenesAndTemplates();

}  // namespace ombrevale
