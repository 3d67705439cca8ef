#include "platform/system/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>
#include <utility>

#include "platform/core/engine_local.h"
#include "platform/core/log.h"
#include "platform/engine.h"

namespace ombrevale {
namespace {

namespace fs = std::filesystem;

EngineLocal<std::error_code> last_error;

/// What a file's kind or size has against it; the system's own reasons come from `errno`.
struct Refusal {
    std::string reason;
};

class OpenFile {
public:
    // Without O_NONBLOCK, opening a pipe would wait for whoever is at its other end. It changes nothing for a file.
    OpenFile(const std::string& path, int flags)
        : OpenFile(::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0644)) {}
    explicit OpenFile(int descriptor) : descriptor_(descriptor) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }

    bool isOpen() const { return descriptor_ >= 0; }

    /// Anything else (a pipe, a device, a folder) could block, never end, or be something the game must not touch.
    std::optional<Refusal> refusal(std::size_t largest) const {
        struct stat status {};
        if (::fstat(descriptor_, &status) != 0) return Refusal{std::strerror(errno)};
        if (!S_ISREG(status.st_mode)) return Refusal{"it is not a regular file"};
        if (static_cast<std::uintmax_t>(status.st_size) > largest) return tooLarge(largest);
        return std::nullopt;
    }

    static Refusal tooLarge(std::size_t largest) { return {fmt::format("it is larger than {} bytes", largest)}; }

    /// A file can grow while it is read.
    bool readAll(std::string& contents, std::size_t largest) const {
        std::array<char, 1 << 16> block;
        for (;;) {
            const ssize_t count = ::read(descriptor_, block.data(), block.size());
            if (count == 0) return true;
            if (count < 0 && errno != EINTR) return false;
            if (count > 0) contents.append(block.data(), count);
            if (contents.size() > largest) return false;
        }
    }

    bool writeAll(std::string_view contents) const {
        while (descriptor_ >= 0 && !contents.empty()) {
            const ssize_t count = ::write(descriptor_, contents.data(), contents.size());
            if (count < 0 && errno != EINTR) return false;
            if (count > 0) contents.remove_prefix(count);
        }
        return descriptor_ >= 0;
    }

    bool sync() const { return descriptor_ >= 0 && ::fsync(descriptor_) == 0; }

private:
    int descriptor_;
};

bool failed(std::string_view verb, const std::string& path, const std::string& reason, std::error_code error) {
    *last_error = error;
    Log::error(fmt::format("Could not {} {}: {}", verb, path, reason));
    return false;
}

bool failed(std::string_view verb, const std::string& path) {
    const int number = errno;
    // Only O_NOFOLLOW gives this, and it deserves plainer words.
    const std::string reason = number == ELOOP ? "it is a link, which the game does not follow" : std::strerror(number);
    return failed(verb, path, reason, {number, std::generic_category()});
}

bool refused(std::string_view verb, const std::string& path, const Refusal& refusal) {
    return failed(verb, path, refusal.reason, std::make_error_code(std::errc::invalid_argument));
}

bool reported(bool succeeded, std::string_view verb, const std::string& path) {
    return succeeded || failed(verb, path);
}

/// A failure shows when the file is opened.
fs::path makeFolderOf(const std::string& path) {
    std::error_code ignored;
    fs::path folder = fs::absolute(path, ignored).parent_path();
    fs::create_directories(folder, ignored);
    return folder;
}

constexpr std::string_view draft_ending = ".draft";
constexpr int draft_digits = 12;
constexpr std::size_t longest_draft_stem = 64;

/// Beside the file, under a name that no other write can be using, and hidden, since a crash may leave it behind.
std::string draftName(const fs::path& file) {
    thread_local std::mt19937_64 numbers;
    thread_local pid_t seeded_in = 0;
    // A forked process would draw the same names as its parent.
    if (std::exchange(seeded_in, ::getpid()) != ::getpid()) numbers.seed(std::random_device{}());
    const std::string stem = file.filename().string().substr(0, longest_draft_stem);
    const std::uint64_t number = numbers() & ((std::uint64_t{1} << (4 * draft_digits)) - 1);
    return fmt::format(".{}.{:0{}x}{}", stem, number, draft_digits, draft_ending);
}

/// Answers its descriptor, or -1. O_EXCL makes a new file or fails, so a draft is never written through a link, nor
/// shared with another write.
int makeDraft(const fs::path& folder, const std::string& path, std::string& draft) {
    constexpr int tries = 10;
    for (int attempt = 0; attempt < tries; ++attempt) {
        draft = folder / draftName(path);
        const int descriptor = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (descriptor >= 0 || errno != EEXIST) return descriptor;
    }
    return -1;
}

bool isDraftName(std::string_view name) {
    const std::size_t suffix = draft_digits + draft_ending.size();
    if (!name.starts_with('.') || !name.ends_with(draft_ending) || name.size() < suffix + 2) return false;
    const std::string_view digits = name.substr(name.size() - suffix, draft_digits);
    return name[name.size() - suffix - 1] == '.' &&
           digits.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

}  // namespace

const std::string& Files::dataFolder() {
    return Engine::current().options().data_folder;
}

bool Files::exists(const std::string& path) {
    return ::access(path.c_str(), F_OK) == 0;
}

std::optional<std::string> Files::read(const std::string& path, std::size_t largest) {
    const OpenFile file(path, O_RDONLY);
    std::optional<Refusal> refusal = file.isOpen() ? file.refusal(largest) : std::nullopt;
    std::string contents;
    if (file.isOpen() && !refusal) {
        if (file.readAll(contents, largest)) return contents;
        if (contents.size() > largest) refusal = OpenFile::tooLarge(largest);
    }
    if (refusal) {
        refused("read", path, *refusal);
    } else {
        failed("read", path);
    }
    return std::nullopt;
}

bool Files::writeAtomically(const std::string& path, std::string_view contents) {
    const fs::path folder = makeFolderOf(path);
    std::string draft;
    const OpenFile file(makeDraft(folder, path, draft));
    if (!file.isOpen()) return failed("write", path);

    // Renaming replaces whatever has that name, even a link, and never writes into what a link points to.
    if (!reported(file.writeAll(contents) && file.sync() && ::rename(draft.c_str(), path.c_str()) == 0, "write",
                  path)) {
        ::unlink(draft.c_str());
        return false;
    }
    // The new name is safe from a power cut only once its folder is on the disk. Some file systems cannot promise it.
    OpenFile(folder, O_RDONLY | O_DIRECTORY).sync();
    return true;
}

bool Files::append(const std::string& path, std::string_view contents) {
    constexpr int flags = O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW;
    std::optional<OpenFile> file;
    file.emplace(path, flags);
    // Logs grow in the middle of play, so their folder is looked for only when it proves to be missing.
    if (!file->isOpen() && errno == ENOENT) {
        makeFolderOf(path);
        file.emplace(path, flags);
    }
    if (!file->isOpen()) return failed("write", path);
    if (const std::optional<Refusal> refusal = file->refusal(no_limit)) return refused("write", path, *refusal);
    return reported(file->writeAll(contents), "write", path);
}

bool Files::rename(const std::string& from, const std::string& to) {
    return reported(::rename(from.c_str(), to.c_str()) == 0, "rename", from);
}

bool Files::remove(const std::string& path) {
    return reported(::unlink(path.c_str()) == 0 || errno == ENOENT, "delete", path);
}

std::size_t Files::size(const std::string& path) {
    std::error_code error;
    const std::size_t bytes = fs::file_size(path, error);
    return error ? 0 : bytes;
}

std::error_code Files::lastError() {
    return *last_error;
}

int Files::removeDrafts(const std::string& folder) {
    int removed = 0;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        // Its own kind, not that of what a link points to.
        const bool is_file = fs::is_regular_file(entry->symlink_status(error));
        if (is_file && isDraftName(entry->path().filename().string()) && remove(entry->path())) ++removed;
    }
    return removed;
}

FolderLock::FolderLock(const std::string& folder)
    : descriptor_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (descriptor_ < 0) {
        state_ = State::Unsupported;
        return;
    }
    if (::flock(descriptor_, LOCK_EX | LOCK_NB) == 0) {
        state_ = State::Held;
    } else {
        state_ = errno == EWOULDBLOCK ? State::Taken : State::Unsupported;
    }
}

FolderLock::~FolderLock() {
    // Closing lets go of the lock.
    if (descriptor_ >= 0) ::close(descriptor_);
}

}  // namespace ombrevale
