#pragma once

#include <functional>
#include <optional>
#include <string>

namespace ombrevale {

/// A user to whom the permissions of files apply. The tests may run as root, who passes them all: then it is the
/// machine's "nobody", and otherwise the user who runs them.
class PlainUser {
public:
    /// Why there is none, or the empty text.
    static std::string unavailable();
    /// Gives that user the folder with all in it, and lets it pass through the test's temporary folders above.
    static void handOver(const std::string& folder);
    /// Runs `check` in a process of its own, as that user, and answers what the check answered. Nothing when the
    /// process did not end by itself.
    static std::optional<std::string> run(const std::function<std::string()>& check);
};

}  // namespace ombrevale
