#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace ombrevale {

/// The player's own files. Nothing here throws: a failure is logged as an error and answered.
///
/// Only regular files are read or written: a pipe would hold the game up, and a device could be endless. Nothing is
/// ever written through a link.
class Files {
public:
    static constexpr std::size_t no_limit = SIZE_MAX;

    /// The persistent data folder, without a closing slash.
    static const std::string& dataFolder();

    static bool exists(const std::string& path);
    /// Refuses a file of more than `largest` bytes.
    static std::optional<std::string> read(const std::string& path, std::size_t largest = no_limit);
    /// Leaves either the old contents or the new ones, whenever the process or the machine dies. Makes the folder.
    ///
    /// The new contents are written to a draft of their own beside the file, which then takes the file's name.
    static bool writeAtomically(const std::string& path, std::string_view contents);
    static bool append(const std::string& path, std::string_view contents);
    static bool rename(const std::string& from, const std::string& to);
    static bool remove(const std::string& path);
    /// In bytes; 0 for a missing file.
    static std::size_t size(const std::string& path);

    /// Why the latest call that failed did; `std::errc::invalid_argument` for a file of the wrong kind or size.
    static std::error_code lastError();
    /// Deletes the drafts that writes cut short by a crash left in the folder, and answers how many. Only one game
    /// may be using the folder (`FolderLock`).
    static int removeDrafts(const std::string& folder);
};

/// Holds a folder for this process alone, while it lives. Other processes are told, not kept out by force.
class FolderLock {
public:
    enum class State {
        Held,
        Taken,        ///< Another process holds it.
        Unsupported,  ///< The folder or its file system takes no lock.
    };

    explicit FolderLock(const std::string& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    State state() const { return state_; }

private:
    int descriptor_;
    State state_ = State::Unsupported;
};

}  // namespace ombrevale
