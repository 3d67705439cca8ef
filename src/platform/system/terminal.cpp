/*
 * Rewrites one line of standard error, returning the cursor to its start each time.
 */
#include "platform/system/terminal.h"

#include <fmt/format.h>
#include <unistd.h>

namespace ombrevale {

void Terminal::showProgress(std::string_view text) {
    if (isatty(STDERR_FILENO) != 0) fmt::print(stderr, "\x1b[K{}\r", text);
}

}  // namespace ombrevale
