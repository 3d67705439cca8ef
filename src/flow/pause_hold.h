#pragma once

namespace ombrevale {

/// The pause that a page, a question or a message keeps while it is open: taking it pauses the game, and letting go
/// sets the game going again only if the taking paused it. A player who had paused first finds the game still paused.
///
/// Each owner keeps a hold of its own. Taking a hold that has paused the game, or letting go of one that has not, does
/// nothing, so an owner may take and let go whenever it opens and closes.
class PauseHold {
public:
    /// With `always_resume`, letting go sets the game going even if it was paused already: between levels, a pause
    /// can only be one left over from the level before.
    void take(bool always_resume = false);
    void release();
    /// Forgets the hold and leaves the speed alone, for a load that sets the speed itself.
    void drop() { paused_it_ = false; }
    bool pausedTheGame() const { return paused_it_; }

private:
    bool paused_it_ = false;
};

}  // namespace ombrevale
