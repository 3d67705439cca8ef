#include "support/file_trouble.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace ombrevale {
namespace {

std::string fillerOf(const std::string& folder) {
    return folder + "/filler";
}

}  // namespace

FileSizeLimit::FileSizeLimit(std::size_t bytes) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    old_limit_ = limit.rlim_cur;
    // The signal would end the process; without it, the write fails with EFBIG.
    old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = old_limit_;
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, old_handler_);
}

SmallDisk::SmallDisk(const std::string& folder, std::size_t bytes) : folder_(folder) {
    std::filesystem::create_directories(folder);
    const std::string size = "size=" + std::to_string(bytes);
    if (::mount("tmpfs", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, size.c_str()) != 0)
        failure_ = std::string("this machine lets no test mount a disk: ") + std::strerror(errno);
}

SmallDisk::~SmallDisk() {
    if (failure_.empty()) ::umount2(folder_.c_str(), MNT_DETACH);
}

void SmallDisk::fill() const {
    std::ofstream filler(fillerOf(folder_), std::ios::binary | std::ios::app);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
    }
}

void SmallDisk::makeRoom() const {
    std::filesystem::remove(fillerOf(folder_));
}

PlantedPipe::PlantedPipe(const std::string& path, std::string text) {
    if (::mkfifo(path.c_str(), 0644) != 0) throw std::runtime_error("could not make the pipe " + path);
    writer_ = std::thread([this, path, text = std::move(text)] {
        // A reader may close its end between the open and the write, and the signal would end the whole test
        // program. Held back in this thread, it leaves the write failing with EPIPE, and is taken off again.
        sigset_t broken_pipe;
        sigemptyset(&broken_pipe);
        sigaddset(&broken_pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &broken_pipe, nullptr);
        const timespec no_wait{};
        while (!done_) {
            // This opens only while a reader holds the other end.
            const int end = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            struct stat status {};
            // Once the pipe is gone, a file of that name is none of this writer's business.
            if (end >= 0 && ::fstat(end, &status) == 0 && S_ISFIFO(status.st_mode)) {
                if (::write(end, text.data(), text.size()) < 0 && errno == EPIPE)
                    sigtimedwait(&broken_pipe, nullptr, &no_wait);
            }
            if (end >= 0) ::close(end);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
}

PlantedPipe::~PlantedPipe() {
    done_ = true;
    writer_.join();
}

}  // namespace ombrevale
