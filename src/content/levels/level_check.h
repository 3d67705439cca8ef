#pragma once

namespace ombrevale {

/// Logs a fault for whatever is missing, misspelt or unplayable in the levels of the running game's level list.
///
/// The loader forgives most of this, so that a player is never stuck; a designer wants to hear of it.
void checkLevels();

}  // namespace ombrevale
