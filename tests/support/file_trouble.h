#pragma once

#include <atomic>
#include <cstddef>
#include <string>
#include <thread>

namespace ombrevale {

/// While it lives, a file can grow to `bytes` and no further: writing beyond fails as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(std::size_t bytes);
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit();

private:
    std::size_t old_limit_;
    void (*old_handler_)(int);
};

/// A real disk of its own size, mounted over a folder while it lives. Only some machines let a test mount one:
/// `failure()` says why it is not there.
class SmallDisk {
public:
    SmallDisk(const std::string& folder, std::size_t bytes);
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    ~SmallDisk();

    const std::string& failure() const { return failure_; }
    /// Takes all the room that is left, with one file.
    void fill() const;
    void makeRoom() const;

private:
    std::string folder_;
    std::string failure_;
};

/// A pipe in place of a file. Whoever opens it to read and waits for a writer gets `text`, so that a reader that
/// should not have waited gives a wrong answer rather than hanging.
class PlantedPipe {
public:
    PlantedPipe(const std::string& path, std::string text);
    PlantedPipe(const PlantedPipe&) = delete;
    PlantedPipe& operator=(const PlantedPipe&) = delete;
    ~PlantedPipe();

private:
    std::atomic<bool> done_ = false;
    std::thread writer_;
};

}  // namespace ombrevale
