#pragma once

namespace ombrevale {

/// Logs a fault for every name in the scripted events that the game does not know: such an event would wait for ever,
/// or leave the player behind a tap gate that nothing opens. Needs the first scene.
void checkEvents();

}  // namespace ombrevale
