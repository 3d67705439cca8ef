#pragma once

namespace ombrevale {

/// Logs a fault for each term or picture that the catalogues name and the game's data lacks.
void checkCatalogues();

}  // namespace ombrevale
