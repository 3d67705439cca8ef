#include "platform/system/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>
#include <utility>
#include <vector>

#include "platform/core/engine_local.h"
#include "platform/core/log.h"
#include "platform/engine.h"

namespace ombrevale {
namespace {

namespace fs = std::filesystem;

struct Failure {
    std::error_code error;
    std::string reason;
};

EngineLocal<Failure> last_failure;

constexpr const char* folder_gone = "the data folder is gone";
constexpr const char* through_a_link = "it is a link, which the game does not follow";

/// What a file's kind or size has against it; the system's own reasons come from `errno`.
struct Refusal {
    std::string reason;
};

/// Where a path leads: a name inside the folder that the game holds, for one in the data folder, or else the path
/// itself.
struct Place {
    int folder = AT_FDCWD;
    std::string name;
    const Folder* data = nullptr;  ///< The data folder, when the path is inside it.

    const char* c_str() const { return name.c_str(); }
    /// The folder that holds it, in the same terms.
    std::string parent() const {
        const fs::path folder_name = fs::path(name).parent_path();
        return folder_name.empty() ? "." : folder_name.string();
    }
};

const Folder* dataHandle() {
    if (!Engine::running()) return nullptr;
    const std::shared_ptr<const Folder>& handle = Engine::current().options().data_handle;
    return handle && handle->isOpen() ? handle.get() : nullptr;
}

Place placeOf(const std::string& path) {
    if (const Folder* data = dataHandle()) {
        const std::string& root = data->path();
        if (path == root) return {data->descriptor(), ".", data};
        if (path.size() > root.size() && path.starts_with(root) && path[root.size()] == '/') {
            std::string inside = path.substr(root.size());
            inside.erase(0, inside.find_first_not_of('/'));
            return {data->descriptor(), inside.empty() ? "." : inside, data};
        }
    }
    return {AT_FDCWD, path, nullptr};
}

class OpenFile {
public:
    // Without O_NONBLOCK, opening a pipe would wait for whoever is at its other end. It changes nothing for a file.
    OpenFile(const Place& place, int flags)
        : OpenFile(::openat(place.folder, place.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0644)) {}
    explicit OpenFile(int descriptor) : descriptor_(descriptor) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }

    bool isOpen() const { return descriptor_ >= 0; }

    /// Anything else (a pipe, a device, a folder) could block, never end, or be something the game must not touch.
    /// A file with another name could be anywhere, so it is not written.
    std::optional<Refusal> refusal(std::size_t largest, bool to_write) const {
        struct stat status {};
        if (::fstat(descriptor_, &status) != 0) return Refusal{std::strerror(errno)};
        if (!S_ISREG(status.st_mode)) return Refusal{"it is not a regular file"};
        if (to_write && status.st_nlink > 1)
            return Refusal{"it has another name, a link which the game does not follow"};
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
    *last_failure = {error, reason};
    Log::error(fmt::format("Could not {} {}: {}", verb, path, reason));
    return false;
}

/// With the reason in `errno`. Only a call that refuses links (O_NOFOLLOW) takes ELOOP for one.
bool failed(std::string_view verb, const std::string& path, const Place& place, bool refuses_links = false) {
    const int number = errno;
    std::string reason = std::strerror(number);
    if (number == ENOENT && place.data && place.data->isGone()) {
        reason = folder_gone;
    } else if (number == ELOOP && refuses_links) {
        reason = through_a_link;
    }
    return failed(verb, path, reason, {number, std::generic_category()});
}

bool refused(std::string_view verb, const std::string& path, const Refusal& refusal) {
    return failed(verb, path, refusal.reason, std::make_error_code(std::errc::invalid_argument));
}

/// A failure shows when the file is opened. In the data folder, only the folders inside it are made: the folder
/// itself is one that the game opened, and if it is gone, another of its name is not the game's.
void makeFolderOf(const Place& place) {
    std::error_code ignored;
    if (!place.data) {
        fs::create_directories(fs::absolute(place.name, ignored).parent_path(), ignored);
        return;
    }
    fs::path made;
    for (const fs::path& part : fs::path(place.name).parent_path()) {
        made /= part;
        ::mkdirat(place.folder, made.c_str(), 0777);
    }
}

constexpr std::string_view draft_ending = ".draft";
constexpr int draft_digits = 12;
constexpr std::size_t longest_draft_stem = 64;
/// The game writes its files at most two folders down (reports/1/report.txt).
constexpr int deepest_drafts = 4;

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

/// Answers its descriptor, or -1, and the draft's name in `draft`, in the terms of the place. O_EXCL makes a new file
/// or fails, so a draft is never written through a link, nor shared with another write.
int makeDraft(const Place& place, Place& draft) {
    constexpr int tries = 10;
    draft = place;
    for (int attempt = 0; attempt < tries; ++attempt) {
        draft.name = fs::path(place.name).parent_path() / draftName(place.name);
        const int descriptor =
            ::openat(place.folder, draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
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

/// In the folder of that descriptor and those below it, to the given depth. Links are not followed.
int removeDraftsIn(int folder, const std::string& path, int depth) {
    const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* entries = listing >= 0 ? ::fdopendir(listing) : nullptr;
    if (!entries) {
        if (listing >= 0) ::close(listing);
        return 0;  // A folder that cannot be listed keeps its drafts, since they cannot be found.
    }
    int removed = 0;
    std::vector<std::string> below;
    while (const dirent* entry = ::readdir(entries)) {
        const std::string name = entry->d_name;
        struct stat status {};
        if (name == "." || name == ".." || ::fstatat(listing, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (S_ISDIR(status.st_mode) && depth > 0) below.push_back(name);
        if (!S_ISREG(status.st_mode) || !isDraftName(name)) continue;
        if (::unlinkat(listing, name.c_str(), 0) == 0) {
            ++removed;
        } else {
            failed("delete", path + "/" + name, Place{});
        }
    }
    for (const std::string& name : below) {
        const int inner = ::openat(listing, name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (inner < 0) continue;
        removed += removeDraftsIn(inner, path + "/" + name, depth - 1);
        ::close(inner);
    }
    ::closedir(entries);
    return removed;
}

FolderLock::State lockOf(int descriptor) {
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) return FolderLock::State::Held;
    if (errno == EWOULDBLOCK) return FolderLock::State::Taken;
    // Only the file system's own answer that it takes no lock, rather than any failure at all, means so.
    return errno == ENOLCK || errno == EOPNOTSUPP || errno == ENOSYS || errno == EINVAL ? FolderLock::State::Unsupported
                                                                                        : FolderLock::State::Unusable;
}

}  // namespace

Folder::Folder(const std::string& path)
    : path_(path), descriptor_(::open(path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)) {}

Folder::~Folder() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

bool Folder::isGone() const {
    struct stat status {};
    return isOpen() && ::fstat(descriptor_, &status) == 0 && status.st_nlink == 0;
}

int Folder::removeDrafts() const {
    return isOpen() ? removeDraftsIn(descriptor_, path_, deepest_drafts) : 0;
}

const std::string& Files::dataFolder() {
    return Engine::current().options().data_folder;
}

bool Files::dataFolderGone() {
    const Folder* data = dataHandle();
    return data && data->isGone();
}

std::optional<std::string> Files::whereNow(const std::string& path) {
    const Place place = placeOf(path);
    if (!place.data) return path;
    if (place.data->isGone()) return std::nullopt;
    // The system keeps the name of what the game holds open.
    std::error_code error;
    const fs::path folder = fs::read_symlink(fmt::format("/proc/self/fd/{}", place.data->descriptor()), error);
    if (error || !folder.is_absolute()) return std::nullopt;
    return place.name == "." ? folder.string() : (folder / place.name).string();
}

bool Files::exists(const std::string& path) {
    const Place place = placeOf(path);
    return ::faccessat(place.folder, place.c_str(), F_OK, 0) == 0;
}

std::optional<std::string> Files::read(const std::string& path, std::size_t largest) {
    const Place place = placeOf(path);
    const OpenFile file(place, O_RDONLY);
    std::optional<Refusal> refusal = file.isOpen() ? file.refusal(largest, false) : std::nullopt;
    std::string contents;
    if (file.isOpen() && !refusal) {
        if (file.readAll(contents, largest)) return contents;
        if (contents.size() > largest) refusal = OpenFile::tooLarge(largest);
    }
    if (refusal) {
        refused("read", path, *refusal);
    } else {
        failed("read", path, place);
    }
    return std::nullopt;
}

bool Files::writeAtomically(const std::string& path, std::string_view contents) {
    const Place place = placeOf(path);
    makeFolderOf(place);
    Place draft;
    const OpenFile file(makeDraft(place, draft));
    if (!file.isOpen()) return failed("write", path, place, true);

    // Renaming replaces whatever has that name, even a link, and never writes into what a link points to.
    if (!file.writeAll(contents) || !file.sync() ||
        ::renameat(draft.folder, draft.c_str(), place.folder, place.c_str()) != 0) {
        failed("write", path, place);
        ::unlinkat(draft.folder, draft.c_str(), 0);
        return false;
    }
    // The new name is safe from a power cut only once its folder is on the disk. Some file systems cannot promise it.
    OpenFile(Place{place.folder, place.parent(), place.data}, O_RDONLY | O_DIRECTORY).sync();
    return true;
}

bool Files::append(const std::string& path, std::string_view contents) {
    constexpr int flags = O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW;
    const Place place = placeOf(path);
    std::optional<OpenFile> file;
    file.emplace(place, flags);
    // Logs grow in the middle of play, so their folder is looked for only when it proves to be missing.
    if (!file->isOpen() && errno == ENOENT) {
        makeFolderOf(place);
        file.emplace(place, flags);
    }
    if (!file->isOpen()) return failed("write", path, place, true);
    if (const std::optional<Refusal> refusal = file->refusal(no_limit, true)) return refused("write", path, *refusal);
    return file->writeAll(contents) || failed("write", path, place);
}

bool Files::rename(const std::string& from, const std::string& to) {
    const Place old_place = placeOf(from);
    const Place new_place = placeOf(to);
    return ::renameat(old_place.folder, old_place.c_str(), new_place.folder, new_place.c_str()) == 0 ||
           failed("rename", from, old_place);
}

bool Files::remove(const std::string& path) {
    const Place place = placeOf(path);
    return ::unlinkat(place.folder, place.c_str(), 0) == 0 || errno == ENOENT || failed("delete", path, place);
}

std::size_t Files::size(const std::string& path) {
    const Place place = placeOf(path);
    struct stat status {};
    if (::fstatat(place.folder, place.c_str(), &status, 0) != 0 || !S_ISREG(status.st_mode)) return 0;
    return static_cast<std::size_t>(status.st_size);
}

std::error_code Files::lastError() {
    return last_failure->error;
}

const std::string& Files::lastReason() {
    return last_failure->reason;
}

FolderLock::FolderLock(const std::string& folder) : folder_(std::make_shared<const Folder>(folder)) {
    if (!folder_->isOpen()) {
        error_ = {errno, std::generic_category()};
        return;
    }
    // Made if need be. A folder that can only be read may still hold one from an earlier run.
    file_descriptor_ =
        ::openat(folder_->descriptor(), file_name, O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    error_ = {file_descriptor_ < 0 ? errno : 0, std::generic_category()};
    folder_descriptor_ = ::openat(folder_->descriptor(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);

    std::vector<State> answers;
    for (const int descriptor : {file_descriptor_, folder_descriptor_}) {
        if (descriptor >= 0) answers.push_back(lockOf(descriptor));
        if (descriptor >= 0 && answers.back() == State::Unusable) error_ = {errno, std::generic_category()};
    }
    const auto answered = [&](State state) { return std::ranges::find(answers, state) != answers.end(); };
    for (const State state : {State::Taken, State::Held, State::Unsupported}) {
        if (answered(state)) {
            state_ = state;
            break;
        }
    }
    if (state_ != State::Unusable) error_ = {};
}

FolderLock::~FolderLock() {
    // Closing lets go of the lock.
    for (const int descriptor : {file_descriptor_, folder_descriptor_}) {
        if (descriptor >= 0) ::close(descriptor);
    }
}

}  // namespace ombrevale
