#pragma once

#include <functional>
#include <string>

namespace ombrevale {

/// A message that must be read by a player who may have no terminal, as one who starts the game from the desktop has:
/// a box on the desktop, which waits until it is put away.
class MessageBox {
public:
    /// Where boxes go instead of the desktop: a test's stand-in. It answers whether the box was shown.
    using StandIn = std::function<bool(const std::string& title, const std::string& text)>;

    /// Answers whether it was shown: without a display there is nowhere to show it.
    static bool show(const std::string& title, const std::string& text);
    /// An empty one restores the desktop.
    static void replaceWith(StandIn stand_in);
};

}  // namespace ombrevale
