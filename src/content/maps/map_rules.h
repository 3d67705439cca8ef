#pragma once

#include <string>
#include <vector>

namespace ombrevale {

struct MapLayout;

/// Where a readable map would still play badly: islands out of reach, in the way or under the display, and paths
/// that would confuse the monsters. Each entry is a sentence for the designer.
std::vector<std::string> brokenMapRules(const MapLayout& map);

/// Logs a fault for each map that cannot be read, and for each rule that one breaks.
void checkMaps();

}  // namespace ombrevale
