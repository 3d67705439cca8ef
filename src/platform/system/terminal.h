#pragma once

#include <string_view>

namespace ombrevale {

/// The terminal that the program was started from, if any.
class Terminal {
public:
    /// Replaces the line of progress; an empty text clears it. Writes nothing into a file or a pipe.
    static void showProgress(std::string_view text);
};

}  // namespace ombrevale
