#include "platform/system/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/core/log.h"
#include "platform/engine.h"

namespace ombrevale {
namespace {

namespace fs = std::filesystem;

class OpenFile {
public:
    OpenFile(const std::string& path, int flags) : descriptor_(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }

    bool readAll(std::string& contents) const {
        std::array<char, 1 << 16> block;
        while (descriptor_ >= 0) {
            const ssize_t count = ::read(descriptor_, block.data(), block.size());
            if (count == 0) return true;
            if (count < 0 && errno != EINTR) break;
            if (count > 0) contents.append(block.data(), count);
        }
        return false;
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

bool reported(bool succeeded, std::string_view verb, const std::string& path) {
    if (!succeeded) Log::error(fmt::format("Could not {} {}: {}", verb, path, std::strerror(errno)));
    return succeeded;
}

/// A failure shows when the file is opened.
fs::path makeFolderOf(const std::string& path) {
    std::error_code ignored;
    fs::path folder = fs::absolute(path, ignored).parent_path();
    fs::create_directories(folder, ignored);
    return folder;
}

}  // namespace

const std::string& Files::dataFolder() {
    return Engine::current().options().data_folder;
}

bool Files::exists(const std::string& path) {
    return ::access(path.c_str(), F_OK) == 0;
}

std::optional<std::string> Files::read(const std::string& path) {
    std::string contents;
    if (!reported(OpenFile(path, O_RDONLY).readAll(contents), "read", path)) return std::nullopt;
    return contents;
}

bool Files::writeAtomically(const std::string& path, std::string_view contents) {
    const fs::path folder = makeFolderOf(path);
    const std::string draft = path + ".tmp";
    const OpenFile file(draft, O_WRONLY | O_CREAT | O_TRUNC);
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
    const auto write = [&] { return OpenFile(path, O_WRONLY | O_CREAT | O_APPEND).writeAll(contents); };
    if (write()) return true;
    // Logs grow in the middle of play, so their folder is looked for only when it proves to be missing.
    if (errno != ENOENT) return reported(false, "write", path);
    makeFolderOf(path);
    return reported(write(), "write", path);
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

}  // namespace ombrevale
