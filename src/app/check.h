#pragma once

namespace ombrevale {

/// Loads and verifies all data, in a game that has started. Each mistake is logged as a fault.
void checkData();

}  // namespace ombrevale
