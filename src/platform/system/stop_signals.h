#pragma once

namespace ombrevale {

/// Turns an interrupt, a termination or a hang-up (the terminal closed) from outside into a request to stop, which the
/// frame loop answers by quitting after the frame: what the program made is then cleared away as at any other end.
///
/// A second such signal ends the program at once, for one that no longer runs frames.
class StopSignals {
public:
    /// Takes them over from the system's default, before anything else does.
    static void catchThem();
    /// The signal that asked to stop, or 0.
    static int caught();
    /// Ends the program as that signal would have ended it, so that whoever started it can tell. Returns if none.
    static void endByCaughtSignal();
};

}  // namespace ombrevale
