#pragma once

#include <string>

namespace ombrevale {

/// Sets a description for a card: each "Label: 12 -> 20" line gets its figures in bold at the right edge.
///
/// Descriptions pad their labels with blanks, which lines nothing up in a proportional font.
std::string asFigureTable(const std::string& description);

}  // namespace ombrevale
