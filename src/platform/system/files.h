#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ombrevale {

/// The player's own files. Nothing here throws: a failure is logged as an error and answered.
class Files {
public:
    /// The persistent data folder, without a closing slash.
    static const std::string& dataFolder();

    static bool exists(const std::string& path);
    static std::optional<std::string> read(const std::string& path);
    /// Leaves either the old contents or the new ones, whenever the process or the machine dies. Makes the folder.
    static bool writeAtomically(const std::string& path, std::string_view contents);
    static bool append(const std::string& path, std::string_view contents);
    static bool rename(const std::string& from, const std::string& to);
    static bool remove(const std::string& path);
    /// In bytes; 0 for a missing file.
    static std::size_t size(const std::string& path);
};

}  // namespace ombrevale
