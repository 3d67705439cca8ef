#pragma once

namespace ombrevale {

/// Builds every other scene and every template beside the running scene, without activating them, so that each
/// mistake in them is logged as a fault.
void checkScenesAndTemplates();

}  // namespace ombrevale
