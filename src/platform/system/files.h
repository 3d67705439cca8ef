#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace ombrevale {

/// A folder held open, through which the files inside it are reached: when it is moved, they go with it, and when it
/// is deleted, nothing more can be written into it. Another folder that later takes its name is never written in.
///
/// It only finds files, so it opens even a folder that may be written in but not listed.
class Folder {
public:
    explicit Folder(const std::string& path);
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    ~Folder();

    /// Whether it could be opened; `errno` says why not, just after it was made.
    bool isOpen() const { return descriptor_ >= 0; }
    int descriptor() const { return descriptor_; }
    /// The name it was opened under, which may no longer be its own.
    const std::string& path() const { return path_; }
    /// Deleted since it was opened.
    bool isGone() const;
    /// Deletes the drafts that writes cut short by a crash left in it and in the folders below it, and answers how
    /// many. Only one game may be using the folder (`FolderLock`).
    int removeDrafts() const;

private:
    std::string path_;
    int descriptor_;
};

/// The player's own files. Nothing here throws: a failure is logged as an error and answered.
///
/// A path inside the data folder is taken inside the folder that the game opened when it started (`Folder`), and a
/// missing folder is made inside it, but the data folder itself never is.
///
/// Only regular files are read or written: a pipe would hold the game up, and a device could be endless. Nothing is
/// ever written through a link, be it a symbolic one or a second name of the file.
class Files {
public:
    static constexpr std::size_t no_limit = SIZE_MAX;

    /// The persistent data folder, without a closing slash.
    static const std::string& dataFolder();
    /// The data folder has been deleted while the game was using it.
    static bool dataFolderGone();
    /// Where a file of the data folder lies now, for a program outside the game to open: the data folder may have
    /// been moved since the game started. Empty when the folder is gone or cannot be found. Any other path is
    /// answered as it is.
    static std::optional<std::string> whereNow(const std::string& path);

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
    /// The same, in the words of the log.
    static const std::string& lastReason();
};

/// Holds a folder for this process alone, while it lives. Other processes are told, not kept out by force.
///
/// It locks a file of its own inside the folder, which works even where the folder cannot be listed, and the folder
/// itself where it can be read, as earlier versions of the game did.
class FolderLock {
public:
    enum class State {
        Held,
        Taken,        ///< Another process holds it.
        Unsupported,  ///< The file system takes no lock.
        Unusable,     ///< The folder could not be opened, nor a lock file made in it: `error` says why.
    };

    /// The name of the file that it locks.
    static constexpr const char* file_name = ".lock";

    explicit FolderLock(const std::string& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    State state() const { return state_; }
    std::error_code error() const { return error_; }
    /// The folder as it was locked, for the game to reach its files through.
    const std::shared_ptr<const Folder>& folder() const { return folder_; }

private:
    std::shared_ptr<const Folder> folder_;
    int file_descriptor_ = -1;
    int folder_descriptor_ = -1;
    State state_ = State::Unusable;
    std::error_code error_;
};

}  // namespace ombrevale
