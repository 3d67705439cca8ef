#pragma once

#include <string>

namespace ombrevale {

/// Hands links and pictures to the programs that the player has chosen for them. A failure is logged and answered.
class Desktop {
public:
    /// Opens a web or mail address.
    static bool openUrl(const std::string& url);
    /// Stands in for a phone's share sheet: opens the picture, and leaves the text in a file beside it.
    static bool share(const std::string& picture_file, const std::string& text);
};

}  // namespace ombrevale
